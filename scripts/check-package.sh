#!/usr/bin/env bash
# Builds the Debian package as a packager would (a Release build, no tests),
# then installs it with apt-get in a fresh Debian 12 (bookworm) made with
# debootstrap, and plays a short headless run there: what a player on a clean
# machine gets. Needs root (debootstrap, chroot, mounts) and the network to
# reach Debian's archive. Not part of CI: the fresh system takes minutes.
#   scripts/check-package.sh [MIRROR]
# MIRROR defaults to the archive this machine's own apt configuration takes
# bookworm from, so the check downloads from where this machine already does.
# The minimal system is downloaded once and kept as build/bookworm-minbase.tar;
# each check unpacks a fresh copy of it.
set -euo pipefail
cd "$(dirname "$0")/.."

# The archive that apt here takes bookworm's packages from.
configured_mirror() {
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Identifier: Packages' |
    awk '$1 == "bookworm" { print $2; exit }'
}

mirror=${1:-$(configured_mirror)}
if [ -z "$mirror" ]; then
  echo "No apt source on this machine gives bookworm: name the archive, scripts/check-package.sh MIRROR" >&2
  exit 2
fi
scripts/install-deps.sh --package

build_dir=build/package
scripts/build.sh "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTUNDREL_TESTS=OFF -DTUNDREL_BENCHMARKS=OFF
rm -f "$build_dir"/tundrel_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
package=$(ls "$build_dir"/tundrel_*.deb)
echo "Package: $package"
dpkg-deb --field "$package" Package Version Architecture Depends

pristine=build/bookworm-minbase.tar
if [ ! -f "$pristine" ]; then
  staging=$(mktemp -d build/bookworm-staging.XXXXXX)
  debootstrap --variant=minbase bookworm "$staging" "$mirror"
  tar -C "$staging" -cf "$pristine.part" .
  rm -rf "$staging"
  mv "$pristine.part" "$pristine"
fi

root=$(mktemp -d build/bookworm-root.XXXXXX)
cleanup() {
  umount "$root/dev" 2>/dev/null || true
  umount "$root/proc" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$pristine"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$package" "$root/tmp/"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -q
in_root sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$package")"

echo "Playing five seconds headless in the fresh system:"
in_root sh -c 'mkdir -p /root/elsewhere && cd /root/elsewhere && tundrel --headless --seconds 5 --report /tmp/report.json' \
  2>"$root/tmp/log"
cat "$root/tmp/log" "$root/tmp/report.json"
grep -q "Reading the game's assets from /usr/share/tundrel$" "$root/tmp/log" ||
  { echo "FAILED: the packaged game did not read /usr/share/tundrel"; exit 1; }
grep -Eq '"log_errors": *0\b' "$root/tmp/report.json" || { echo "FAILED: the packaged game logged errors"; exit 1; }
echo "Without its assets the game stops with an error that says where it looked:"
mv "$root/usr/share/tundrel" "$root/usr/share/tundrel.away"
if in_root tundrel --headless --seconds 1; then echo "FAILED: the game ran without its assets"; exit 1; fi
mv "$root/usr/share/tundrel.away" "$root/usr/share/tundrel"
echo "The package installs and plays on a fresh Debian 12."
