/*
 * Runs a table of addresses through PackServerAddress::parse and checks each result. An accepted
 * text must come back as the normalised URL the client will use; a refused one must give no
 * address and a reason. The rule behind the table is that plain http may not leave this machine,
 * while https may go anywhere.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/PackServerAddress.h"
#include "support/CaseNames.h"

namespace engine {
namespace {

struct AddressCase {
  const char* name;
  const char* text;
  // The client's URL, or empty for an address refused.
  const char* url;
};

// Carries nothing of its own; it ties the table to the test below.
class PackServerAddressTable : public ::testing::TestWithParam<AddressCase> {};

TEST_P(PackServerAddressTable, takes_https_anywhere_and_plain_http_only_on_this_machine) {
  const AddressCase& c = GetParam();
  std::string why;
  const std::optional<PackServerAddress> address = PackServerAddress::parse(c.text, why);
  if (std::string(c.url).empty()) {
    EXPECT_FALSE(address) << c.text;
    // A refusal must explain itself, so an empty reason fails the case too.
    EXPECT_FALSE(why.empty());
  } else {
    ASSERT_TRUE(address) << c.text << ": " << why;
    EXPECT_EQ(address->url(), c.url);
  }
}

// Accepted cases show the normalising: a trailing slash is dropped, the scheme is lowered while
// the host keeps its letters, and https without a port gets 443. Refused ones probe the edges:
// ports 0 and 65536 lie just outside the range, and a name that merely begins like a loopback
// address is still a remote host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PackServerAddressTable,
    ::testing::Values(AddressCase{"loopback_with_port", "http://127.0.0.1:8787", "http://127.0.0.1:8787"},
                      AddressCase{"loopback_with_slash", "http://127.0.0.1:8787/", "http://127.0.0.1:8787"},
                      AddressCase{"other_loopback", "http://127.1.2.3:9000", "http://127.1.2.3:9000"},
                      AddressCase{"localhost_any_case", "HTTP://LocalHost:8787", "http://LocalHost:8787"},
                      AddressCase{"ipv6_loopback", "http://[::1]:8787", "http://[::1]:8787"},
                      AddressCase{"https_name_default_port", "https://pack.example.org", "https://pack.example.org:443"},
                      AddressCase{"https_ipv6", "https://[2001:db8::1]:8443", "https://[2001:db8::1]:8443"},
                      AddressCase{"plain_http_far_away", "http://pack.example.org:8787", ""},
                      AddressCase{"plain_http_on_the_network", "http://192.168.1.10:8787", ""},
                      AddressCase{"loopback_look_alike_name", "http://127.0.0.1.example.org", ""},
                      AddressCase{"plain_http_ipv6_far", "http://[2001:db8::1]:80", ""},
                      AddressCase{"no_scheme", "127.0.0.1:8787", ""},
                      AddressCase{"other_scheme", "ftp://127.0.0.1", ""},
                      AddressCase{"a_path", "http://127.0.0.1:8787/v1", ""},
                      AddressCase{"a_user", "https://me@pack.example.org", ""},
                      AddressCase{"a_query", "http://127.0.0.1:8787?x=1", ""},
                      AddressCase{"port_zero", "http://127.0.0.1:0", ""},
                      AddressCase{"port_too_high", "http://127.0.0.1:65536", ""},
                      AddressCase{"port_not_a_number", "http://127.0.0.1:80a", ""},
                      AddressCase{"empty_port", "http://127.0.0.1:", ""},
                      AddressCase{"no_host", "https://", ""},
                      AddressCase{"unclosed_ipv6", "http://[::1:8787", ""},
                      AddressCase{"a_space", "https://pack example.org", ""}),
    test_support::ByCaseName());

}  // namespace
}  // namespace engine
