// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the driver reads, in the language chosen: a reader of Qt Linguist's compiled
// catalogues (.qm, made by lrelease from translations/*.ts) and the catalogues in use, which
// the window and the headless driver fill from the same files.
//
// Marking. `Tr(context, source)`, `Tr(context, source, disambiguation)` and
// `Tr(context, source, disambiguation, n)` look a text up; lupdate reads them as Qt's
// `translate` (the build passes `-tr-function-alias translate+=Tr`), so their arguments must be
// string literals. A `//:` comment on the line before is the translator's note. Texts kept in
// tables are marked where they stand with KELVARO_TEXT(context, source), which is the source
// itself, and looked up later with Tr(context, text).
//
// Only what is shown is translated: stored values, exports, requests and the log keep the
// English source texts. With no catalogue for the language, a text is its source; English
// plurals ("%n trip(s)") come from the English catalogue, which is built into the program.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/expected.h"

#define KELVARO_TEXT(context, source) source

namespace kelvaro {

class TextCatalog {
 public:
  // Reads a .qm file's bytes; a file that is not one, or is cut short, is refused with the
  // reason.
  static Expected<TextCatalog, std::string> Parse(std::string_view bytes);
  static Expected<TextCatalog, std::string> ReadFile(const std::string& path);

  const std::string& language() const { return language_; }
  const std::string& bytes() const { return bytes_; }
  size_t size() const { return messages_.size(); }

  // The translation's forms of `source` in `context` (one form, or the numerus forms), or
  // nullptr. A disambiguation that has no entry of its own falls back to the text without one.
  const std::vector<std::string>* Find(std::string_view context, std::string_view source,
                                       std::string_view disambiguation = {}) const;
  // Which numerus form the language uses for `n`, by the catalogue's rules.
  size_t FormFor(int n) const;

  using Key = std::tuple<std::string, std::string, std::string>;  // context, source, comment
  using KeyView = std::tuple<std::string_view, std::string_view, std::string_view>;
  // Orders keys and looks them up by views, without a copy of the texts. (libstdc++'s tuple
  // comparison of strings with string views does not compile with clang.)
  struct KeyOrder {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a) < View(b);
    }
  };
  using Messages = std::map<Key, std::vector<std::string>, KeyOrder>;
  struct Range {
    Messages::const_iterator first, last;
    Messages::const_iterator begin() const { return first; }
    Messages::const_iterator end() const { return last; }
  };
  // The messages of one context.
  Range messagesIn(std::string_view context) const;

 private:
  std::string language_;
  std::string bytes_;
  std::vector<uint8_t> rules_;
  Messages messages_;
};

// The catalogues in use, for the whole program (the window's screens, the core's texts and a
// statement drawn on a worker thread read the same). The first one that has a text answers.
namespace texts {

// Puts `catalogues` in use, searched in that order, before the built-in English plurals.
void Use(std::vector<std::shared_ptr<const TextCatalog>> catalogues);
// The language's catalogue from `folder` (kelvaro_<language>.qm) put in use, or why not; with
// "en" or "" only the built-in English is used. Nothing changes when it fails.
Expected<void, std::string> SetLanguage(const std::string& folder, const std::string& language);
// The language in use ("en" with no other catalogue).
std::string Language();
// The catalogues in use, the built-in English last, for the window's own translators.
std::vector<std::shared_ptr<const TextCatalog>> InUse();

// Fills %n with `n`.
std::string WithCount(std::string text, int n);
// Fills %1, %2, … with `args` in order.
std::string Filled(std::string text, const std::vector<std::string>& args);

// The shown form of a text that was composed in English (a banner's message): the text
// itself when a catalogue has it in `context`, or a translation of the one source of that
// context with %1 … %9 places that the text fills (each place taking the text between the
// source's fixed parts), filled with the same pieces; else the text unchanged.
std::string Shown(std::string_view context, const std::string& english);
// Shown for each line of a text of several lines.
std::string ShownLines(std::string_view context, const std::string& english);

}  // namespace texts

// The shown text of `source` (see the top of this file).
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
               int n = -1);
std::string Tr(const char* context, const std::string& source);

}  // namespace kelvaro
