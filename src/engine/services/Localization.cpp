#include "engine/services/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/platform/AssetsFolder.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::string_view kLogPrefix = "[Localization] ";

// Stands in for each byte of the table that is not UTF-8, so that the rest
// of the table still parses and the entries holding one are known: U+FDD0,
// a code point set aside never to stand for a character in any text.
constexpr std::string_view kNotUtf8 = "\xEF\xB7\x90";

void warn(std::string_view line) { Log::warning(std::string(kLogPrefix) + std::string(line)); }
// What is wrong with the table itself, or with one of its entries.
void fault(std::string_view line) { Log::error(std::string(kLogPrefix) + std::string(line)); }

bool holdsBytesNotUtf8(std::string_view text) { return text.find(kNotUtf8) != std::string_view::npos; }

// A string of the table as the log can show it.
std::string shown(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(kNotUtf8, from);
    printable.append(text.substr(from, at - from));
    if (at == std::string_view::npos) return printable;
    printable.push_back('?');
    from = at + kNotUtf8.size();
  }
}

bool readLanguages(const nlohmann::json& table, std::vector<std::string>& languages) {
  const auto listed = table.find("languages");
  if (listed == table.end() || !listed->is_array() || listed->empty()) {
    fault("the table lists no \"languages\"; the texts stay as they were");
    return false;
  }
  for (const auto& code : *listed) {
    if (!code.is_string() || holdsBytesNotUtf8(code.get_ref<const std::string&>())) {
      fault("a language code is not a string of UTF-8; the texts stay as they were");
      return false;
    }
    languages.push_back(code.get<std::string>());
  }
  return true;
}

// The entries a message names before it only counts the rest: a table of
// numbers in place of texts is one line, not one a text.
constexpr std::size_t kMostEntriesNamed = 3;

// What a table's reading left out: why, for its one line, and the terms,
// whose missing texts that line has said already.
struct LeftOut {
  std::vector<std::string> reasons;
  std::set<std::string, std::less<>> terms;

  void add(const std::string& key, std::string reason) {
    reasons.push_back(std::move(reason));
    terms.insert(key);
  }
};

// The texts of one term by language; each bad one is left out.
Localization::Texts readTexts(const std::string& key, const nlohmann::json& texts, LeftOut& leftOut) {
  Localization::Texts byLanguage;
  for (const auto& [language, text] : texts.items()) {
    if (!text.is_string()) {
      leftOut.add(key, "the \"" + shown(language) + "\" text of \"" + key + "\" is not a string");
    } else if (holdsBytesNotUtf8(language) || holdsBytesNotUtf8(text.get_ref<const std::string&>())) {
      leftOut.add(key, "the \"" + shown(language) + "\" text of \"" + key + "\" holds bytes that are not UTF-8");
    } else {
      byLanguage[language] = text.get<std::string>();
    }
  }
  return byLanguage;
}

}  // namespace

bool Localization::loadTable(std::string_view json) {
  // A byte that is not UTF-8 spoils only the entry it stands in.
  std::size_t nbBytesNotUtf8 = 0;
  const std::string readable = replaceInvalidUtf8(json, kNotUtf8, nbBytesNotUtf8);
  const nlohmann::json table = nlohmann::json::parse(readable, nullptr, false);
  if (table.is_discarded() || !table.is_object()) {
    fault("the table is not a JSON object; the texts stay as they were");
    return false;
  }
  std::vector<std::string> languages;
  if (!readLanguages(table, languages)) return false;
  const auto terms = table.find("terms");
  if (terms == table.end() || !terms->is_object()) {
    fault("the table has no \"terms\" object; the texts stay as they were");
    return false;
  }

  std::map<std::string, Texts, std::less<>> loaded;
  LeftOut leftOut;
  for (const auto& [key, texts] : terms->items()) {
    if (holdsBytesNotUtf8(key)) {
      leftOut.add(key, "the term \"" + shown(key) + "\" holds bytes that are not UTF-8 in its key");
    } else if (!texts.is_object()) {
      leftOut.add(key, "the term \"" + key + "\" is not an object of texts by language");
    } else {
      loaded[key] = readTexts(key, texts, leftOut);
    }
  }
  if (!leftOut.reasons.empty()) {
    fault(format("{0} of the table's entries are left out, the rest is read: {1}", leftOut.reasons.size(),
                 listedLines(leftOut.reasons, kMostEntriesNamed)));
  }
  m_Languages = std::move(languages);
  m_Terms = std::move(loaded);
  m_LeftOutTerms = std::move(leftOut.terms);
  m_ReportedMissing.clear();
  ++m_Revision;
  return true;
}

bool Localization::loadTableFile(const std::filesystem::path& file) {
  std::string text;
  if (!readTextFile(file, text)) return false;
  return loadTable(text);
}

std::filesystem::path Localization::defaultTableFile() {
  return assetsFolder() / kTableFileName;
}

std::string Localization::languageOfLocale(std::string_view locale) {
  // With no separator, end is npos and substr takes the whole text. For "pt-BR" end is 2, which
  // leaves "pt".
  const std::size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  if (code == "c" || code == "posix") return {};
  return code;
}

std::string Localization::chooseLanguage(std::string_view requested, const EnvironmentReader& environment) {
  // A request of "C" yields no code, so the environment decides just as for an empty request.
  if (std::string code = languageOfLocale(requested); !code.empty()) return code;
  // The order the C library itself honours for messages.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = environment(variable);
    // A variable set to nothing counts as unset: an empty LC_ALL with LANG "de_DE.UTF-8" gives
    // "de", but LC_ALL "C" gives "en" whatever LANG says.
    if (!locale || !*locale) continue;
    // The first variable that is set decides, even when it names no language.
    std::string code = languageOfLocale(locale);
    return code.empty() ? std::string(kDefaultLanguage) : code;
  }
  return std::string(kDefaultLanguage);
}

std::string Localization::chooseLanguage(std::string_view requested) {
  return chooseLanguage(requested, [](const char* name) -> const char* { return std::getenv(name); });
}

bool Localization::hasLanguage(std::string_view code) const {
  return std::find(m_Languages.begin(), m_Languages.end(), code) != m_Languages.end();
}

bool Localization::setLanguage(std::string_view code) {
  // Reduced before the lookup, so the table must list bare lower-case codes for them to match:
  // "FR-ca" looks for "fr".
  const std::string language = languageOfLocale(code);
  const bool available = hasLanguage(language);
  if (!available) warn("no texts in \"" + std::string(code) + "\"; the game speaks English");
  // The default is taken without checking that the table lists it; if it has no texts, translate()
  // shows keys.
  m_Language = available ? language : std::string(kDefaultLanguage);
  ++m_Revision;
  return available;
}

// The pointer leads into m_Terms and holds only until the next successful loadTable(). Null covers
// both an unknown term and a term without this language.
const std::string* Localization::find(std::string_view key, std::string_view language) const {
  const auto term = m_Terms.find(key);
  if (term == m_Terms.end()) return nullptr;
  const auto text = term->second.find(language);
  return text == term->second.end() ? nullptr : &text->second;
}

bool Localization::hasTerm(std::string_view key, std::string_view language) const {
  return find(key, language) != nullptr;
}

std::vector<std::string> Localization::termKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, texts] : m_Terms) keys.push_back(key);
  return keys;
}

void Localization::reportMissing(std::string_view key) const {
  if (m_LeftOutTerms.contains(key)) return;  // the table's reading said it
  const std::string missing = m_Language + " " + std::string(key);
  if (!m_ReportedMissing.insert(missing).second) return;
  warn("no \"" + m_Language + "\" text for the term \"" + std::string(key) + "\"; its key is shown");
}

void Localization::setPlaceholder(const std::string& name, const std::string& termKey) {
  setPlaceholder(name, Placeholder{termKey, true});
}

void Localization::setPlaceholderText(const std::string& name, const std::string& text) {
  setPlaceholder(name, Placeholder{text, false});
}

void Localization::setPlaceholder(const std::string& name, Placeholder placeholder) {
  Placeholder& kept = m_Placeholders["{" + name + "}"];
  if (kept == placeholder) return;
  kept = std::move(placeholder);
  ++m_Revision;
}

std::string Localization::translate(std::string_view key) const {
  const std::string* found = find(key, m_Language);
  if (!found) {
    reportMissing(key);
    return std::string(key);
  }
  std::string text = *found;
  fillPlaceholders(text);
  return text;
}

// Each placeholder is filled in two passes at most (a placeholder's text may
// hold another one); what is put in is not searched again in a pass, so that
// no text can grow without end.
void Localization::fillPlaceholders(std::string& text) const {
  constexpr int kPasses = 2;
  for (int pass = 0; pass < kPasses && text.find('{') != std::string::npos; ++pass) {
    for (const auto& [placeholder, filling] : m_Placeholders) {
      const std::string* translated = filling.bTerm ? find(filling.value, m_Language) : nullptr;
      const std::string& value = translated ? *translated : filling.value;
      for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
      }
    }
  }
}

// The hook also runs when the text is missing, and is then handed the key as the text.
std::string Localization::translate(std::string_view key, const TranslationHook& hook) const {
  std::string text = translate(key);
  if (hook) hook(key, text);
  return text;
}

std::string translate(const World& world, std::string_view key) {
  const Localization* localization = world.service<Localization>();
  return localization ? localization->translate(key) : std::string(key);
}

}  // namespace engine
