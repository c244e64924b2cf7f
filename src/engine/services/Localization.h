#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;

// The game's texts in every language it speaks, by term key ("Run/Territory").
// The table is one JSON object, "localization.json" in the assets:
//   {"languages": ["en", "fr"],
//    "terms": {"Run/Territory": {"en": "Territory", "fr": "Territoire"}, ...}}
// A term missing from the current language shows as its key, and is logged
// once, so that a forgotten translation is seen rather than hidden.
//
// The assembly makes the service, loads the table, picks the language and
// provides it to its engine; code that translates goes through translate(),
// which gives the key itself when the world has none (a tool, a test).
class Localization {
 public:
  static constexpr std::string_view kDefaultLanguage = "en";
  static constexpr std::string_view kTableFileName = "localization.json";

  // Gives a text the last word before it is shown: it may rewrite the text it
  // is handed for the given key (a label whose text is computed, say).
  using TranslationHook = std::function<void(std::string_view key, std::string& text)>;
  // Reads an environment variable; null when it is not set.
  using EnvironmentReader = std::function<const char*(const char* name)>;

  // Replaces the table with the one in the text; false (and the reason logged
  // as an error) when the text is not a table, in which case the old table is
  // kept. A bad entry (a text that is no string, or holds bytes that are not
  // UTF-8) is left out and logged as an error; every other entry is kept.
  bool loadTable(std::string_view json);
  bool loadTableFile(const std::filesystem::path& file);
  // "localization.json" in the game's assets.
  static std::filesystem::path defaultTableFile();

  // The language asked for on the command line, else the system locale's
  // (LC_ALL, LC_MESSAGES, LANG), else English; as a bare code ("fr").
  static std::string chooseLanguage(std::string_view requested, const EnvironmentReader& environment);
  static std::string chooseLanguage(std::string_view requested);
  // The language part of a locale or a code: "fr_FR.UTF-8" and "FR-fr" are
  // "fr"; "C", "POSIX" and "" are none.
  static std::string languageOfLocale(std::string_view locale);

  // Switches to a language of the table; an unknown one is logged and English
  // is used instead. False when the language asked for was not available.
  bool setLanguage(std::string_view code);
  const std::string& language() const { return m_Language; }
  const std::vector<std::string>& languages() const { return m_Languages; }
  bool hasLanguage(std::string_view code) const;
  // Goes up by one whenever the language or the table changes, so that labels
  // know when to translate again.
  unsigned revision() const { return m_Revision; }

  // A placeholder "{NAME}" in any text shows the translation of a term that
  // can change while the game runs (the button the player holds, say), or a
  // text of its own (a key's name): setting it again to something else
  // retranslates every label. A placeholder's own text may hold another
  // placeholder, filled in turn.
  void setPlaceholder(const std::string& name, const std::string& termKey);
  void setPlaceholderText(const std::string& name, const std::string& text);

  std::string translate(std::string_view key) const;
  std::string translate(std::string_view key, const TranslationHook& hook) const;
  bool hasTerm(std::string_view key, std::string_view language) const;
  // Every term key of the table, in order.
  std::vector<std::string> termKeys() const;

  using Texts = std::map<std::string, std::string, std::less<>>;  // language → text

 private:
  const std::string* find(std::string_view key, std::string_view language) const;
  void reportMissing(std::string_view key) const;
  void fillPlaceholders(std::string& text) const;

  std::vector<std::string> m_Languages;
  std::map<std::string, Texts, std::less<>> m_Terms;
  std::string m_Language{kDefaultLanguage};
  unsigned m_Revision = 0;
  struct Placeholder {
    std::string value;
    bool bTerm = true;  // a term to translate, else a text shown as it is
    bool operator==(const Placeholder&) const = default;
  };
  void setPlaceholder(const std::string& name, Placeholder placeholder);
  std::map<std::string, Placeholder, std::less<>> m_Placeholders;  // by "{NAME}"
  mutable std::set<std::string, std::less<>> m_ReportedMissing;
  // Terms with a text the table's reading left out, and said in one line.
  std::set<std::string, std::less<>> m_LeftOutTerms;
};

// The translation of a term in the current language of the world's texts; the
// key itself when it has none.
std::string translate(const World& world, std::string_view key);

}  // namespace engine
