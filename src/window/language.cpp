#include "window/language.h"

#include <cstdlib>

#include "datafile/data_file.h"

namespace quivanto {

namespace {

// The language part of a locale name: "ja_JP.UTF-8" -> "ja", "C.UTF-8" -> "C".
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

std::optional<Language> Known(std::string_view locale) { return LanguageNamed(LanguagePart(locale)); }

}  // namespace

LocaleEnv LocaleEnv::FromProcess() {
  auto env = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
  return {env("LANGUAGE"), env("LC_ALL"), env("LC_MESSAGES"), env("LANG")};
}

std::optional<Language> LanguageNamed(std::string_view word) {
  if (word == "ja") return Language::kJapanese;
  if (word == "en") return Language::kEnglish;
  return std::nullopt;
}

Language ChooseLanguage(std::optional<Language> chosen, const LocaleEnv& env) {
  if (chosen) return *chosen;
  std::string_view list = env.language;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    if (const auto known = Known(list.substr(0, colon))) return *known;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  const std::string& locale = !env.lcAll.empty() ? env.lcAll : !env.lcMessages.empty() ? env.lcMessages : env.lang;
  const std::string_view part = LanguagePart(locale);
  if (part.empty() || part == "C" || part == "POSIX") return Language::kJapanese;
  return Known(locale).value_or(Language::kEnglish);
}

std::string_view LanguageCode(Language language) { return language == Language::kEnglish ? "en" : "ja"; }

std::vector<std::string> TranslationFolders(const std::string& exeDir) {
  return {JoinPath(exeDir, "translations"), JoinPath(exeDir, "../share/quivanto/translations")};
}

}  // namespace quivanto
