// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_catalog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

// The English catalogue's bytes, made at build time from translations/kelvaro_en.ts.
extern const unsigned char kelvaro_english_qm[];
// Holds the array's length, which sizeof cannot give here because the array is declared without a
// bound. English() needs both to make the view it parses.
extern const size_t kelvaro_english_qm_size;

namespace kelvaro {

namespace {

// A .qm file: this magic, then sections of a tag byte, a 32-bit big-endian length and data.
constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
// Parse keeps what it finds under kMessages, kNumerusRules and kLanguage. The other three tags are
// named but passed over, as is a tag with no name here.
enum Section : uint8_t {
  kContexts = 0x2f,
  kHashes = 0x42,
  kMessages = 0x69,
  kNumerusRules = 0x88,
  kDependencies = 0x96,
  kLanguage = 0xa7,
};
// The fields of one message in the messages section.
enum Field : uint8_t {
  // Closes a message. It is the one field with no 32-bit word after it, so ReadMessages tests for
  // it before reading a length.
  kEnd = 1,
  kSourceText16 = 2,
  kTranslation = 3,
  kContext16 = 4,
  kObsolete1 = 5,
  kSourceText = 6,
  kContext = 7,
  kComment = 8,
  kObsolete2 = 9,
};

// Walks a byte view from front to back. A read that would pass the end returns false and leaves
// both the position and the output as they were. What Bytes hands out points into the caller's
// buffer, so the buffer must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool AtEnd() const { return at_ >= bytes_.size(); }
  bool Byte(uint8_t& out) {
    // at_ never passes the size, so this subtraction cannot wrap. Comparing what is left, here and
    // below, also avoids a sum of at_ and a length read from the file.
    if (bytes_.size() - at_ < 1) return false;
    out = static_cast<uint8_t>(bytes_[at_++]);
    return true;
  }
  bool Word(uint32_t& out) {
    if (bytes_.size() - at_ < 4) return false;
    out = 0;
    // Most significant byte first: 00 00 01 02 gives 0x102, or 258. The cast keeps a byte of 0x80
    // or more from being sign-extended where char is signed.
    for (int i = 0; i < 4; ++i) out = (out << 8) | static_cast<uint8_t>(bytes_[at_++]);
    return true;
  }
  bool Bytes(uint32_t length, std::string_view& out) {
    if (bytes_.size() - at_ < length) return false;
    out = bytes_.substr(at_, length);
    at_ += length;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// Appends one code point in the shortest form that holds it. For U+20AC the three-byte branch
// gives 0xe2, 0x82, 0xac. Surrogates are not checked for, so the caller must have paired or
// replaced them first.
void AppendUtf8(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

// Translations are UTF-16, big-endian; a surrogate without its pair becomes U+FFFD.
std::string Utf16BigEndianToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // An odd last byte would be dropped by this division; ReadMessages refuses odd lengths before it
  // calls.
  const size_t units = bytes.size() / 2;
  auto unit = [&](size_t i) {
    return static_cast<uint32_t>((static_cast<uint8_t>(bytes[2 * i]) << 8) |
                                 static_cast<uint8_t>(bytes[2 * i + 1]));
  };
  for (size_t i = 0; i < units; ++i) {
    const uint32_t u = unit(i);
    // A high surrogate counts as half of a pair only if a low one follows. The test of i + 1 comes
    // first, so that unit() is not asked for a unit past the end.
    if (u >= 0xd800 && u < 0xdc00 && i + 1 < units && unit(i + 1) >= 0xdc00 &&
        unit(i + 1) < 0xe000) {
      // Each half carries ten bits above 0x10000: 0xd83d 0xde00 gives 0x10000 + (0x3d << 10) +
      // 0x200 = 0x1f600. The extra step of i then passes the low half, which would otherwise be
      // read again as a stray.
      AppendUtf8(out, 0x10000 + ((u - 0xd800) << 10) + (unit(i + 1) - 0xdc00));
      ++i;
    } else if (u >= 0xd800 && u < 0xe000) {
      // Only this one unit is replaced. The next is judged by itself, so ordinary text after a
      // stray surrogate is kept.
      AppendUtf8(out, 0xfffd);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

// Reads messages one after another, each a run of fields closed by kEnd, and adds them to the map.
// An error ends the reading with the earlier messages already added, so the caller has to discard
// the map, as Parse does by returning no catalogue.
Expected<void, std::string> ReadMessages(std::string_view section,
                                         TextCatalog::Messages& messages) {
  Reader in(section);
  while (!in.AtEnd()) {
    std::string context, source, comment;
    // One entry for each translation field, in file order. The position is the form number that
    // FormFor's answer indexes.
    std::vector<std::string> forms;
    bool has_source = false;
    for (;;) {
      uint8_t field = 0;
      if (!in.Byte(field)) return Unexpected(std::string("a message is cut short"));
      if (field == kEnd) break;
      uint32_t length = 0;
      // Read for every field but kEnd. It is the byte length of the data that follows, except in
      // the two obsolete fields, where it is the value itself.
      if (!in.Word(length)) return Unexpected(std::string("a message is cut short"));
      switch (field) {
        case kObsolete1:
        case kObsolete2:
          break;  // a 32-bit value, already read
        case kTranslation: {
          // This length marks a null and no data follows it. The empty form still takes its place,
          // so later forms keep their numbers, and Lookup passes over it when it is the one
          // chosen.
          if (length == 0xffffffffu) {  // a null translation
            forms.emplace_back();
            break;
          }
          std::string_view text;
          if (length % 2 != 0 || !in.Bytes(length, text))
            return Unexpected(std::string("a translation is cut short"));
          forms.push_back(Utf16BigEndianToUtf8(text));
          break;
        }
        case kSourceText:
        case kContext:
        case kComment: {
          std::string_view text;
          if (!in.Bytes(length, text)) return Unexpected(std::string("a message is cut short"));
          (field == kSourceText ? source : field == kContext ? context : comment) = text;
          // Kept apart from the text because a source that is present but empty differs from one
          // that is absent. Only messages with a source and at least one form are stored, so a
          // stored list of forms is never empty. For a repeated key, emplace keeps the first
          // message.
          has_source = has_source || field == kSourceText;
          break;
        }
        case kSourceText16:
        case kContext16: {
          // These texts are read only to move past them; the lookup keys come from the 8-bit
          // fields.
          std::string_view skipped;
          if (!in.Bytes(length, skipped)) return Unexpected(std::string("a message is cut short"));
          break;
        }
        default:
          // Without knowing the field's layout there is no telling where the next one starts, so
          // the whole section is refused.
          return Unexpected("a message has an unknown field " + std::to_string(field));
      }
    }
    // A message stripped of its source text can only be found through the hash table, which
    // lrelease writes beside the full messages; such a message is left out.
    if (has_source && !forms.empty())
      messages.emplace(std::make_tuple(std::move(context), std::move(source), std::move(comment)),
                       std::move(forms));
  }
  return {};
}

// Runs the numerus rules: a list of rules split by 0xff, each an OR of ANDs of comparisons
// with the count; the first rule that holds names the form, none the last form.
size_t RunRules(const std::vector<uint8_t>& rules, int count) {
  // An opcode byte joins a comparison in its low three bits with flags. For example, 0x11 0x01
  // 0xfd 0x29 0x0b reads "n % 10 is 1 and n % 100 is not 11": 21 passes and gets form 0, while 11
  // fails and gets form 1.
  constexpr uint8_t kEq = 0x01, kLt = 0x02, kLeq = 0x03, kBetween = 0x04, kOpMask = 0x07,
                    kNot = 0x08, kMod10 = 0x10, kMod100 = 0x20, kLead1000 = 0x40, kAnd = 0xfd,
                    kOr = 0xfe, kNewRule = 0xff;
  const long n = count < 0 ? -static_cast<long>(count) : count;
  size_t form = 0;
  size_t i = 0;
  const size_t size = rules.size();
  // A catalogue without rules has a single form number, 0, for every count.
  if (size == 0) return 0;
  for (;;) {
    bool any = false;
    for (;;) {
      bool all = true;
      for (;;) {
        // A comparison takes at least an opcode and an operand. If the bytes run out, the form
        // reached so far is the answer.
        if (i + 2 > size) return form;
        const uint8_t opcode = rules[i++];
        long left = n;
        if (opcode & kMod10) {
          left %= 10;
        } else if (opcode & kMod100) {
          left %= 100;
        } else if (opcode & kLead1000) {
          while (left >= 1000) left /= 1000;
        }
        const long right = rules[i++];
        bool holds = false;
        switch (opcode & kOpMask) {
          case kEq:
            holds = left == right;
            break;
          case kLt:
            holds = left < right;
            break;
          case kLeq:
            holds = left <= right;
            break;
          case kBetween:
            if (i >= size) return form;
            holds = left >= right && left <= rules[i++];
            break;
          default:
            return form;
        }
        // The negation applies to this one comparison, before it joins the others of its AND
        // group.
        if (opcode & kNot) holds = !holds;
        all = all && holds;
        if (i >= size || rules[i] != kAnd) break;
        ++i;
      }
      any = any || all;
      if (i >= size || rules[i] != kOr) break;
      ++i;
    }
    // form counts the rules that failed before this one. With the single rule 0x01 0x01 (n is 1),
    // a count of 1 returns 0 here, and a count of 5 moves on to form 1 and returns it below.
    if (any) return form;
    ++form;
    if (i >= size || rules[i] != kNewRule) return form;
    ++i;
  }
}

}  // namespace

// Checks the magic, then walks the sections in whatever order they come. Any section that is cut
// short fails the whole parse, so a caller gets a complete catalogue or a reason.
Expected<TextCatalog, std::string> TextCatalog::Parse(std::string_view bytes) {
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return Unexpected(std::string("not a translation catalogue (.qm)"));
  TextCatalog catalog;
  // A copy of its own, since the view may be of a temporary, as it is when ReadFile calls.
  catalog.bytes_ = std::string(bytes);
  Reader in(bytes.substr(sizeof kMagic));
  while (!in.AtEnd()) {
    uint8_t tag = 0;
    uint32_t length = 0;
    std::string_view data;
    if (!in.Byte(tag) || !in.Word(length) || !in.Bytes(length, data))
      return Unexpected(std::string("the catalogue is cut short"));
    switch (tag) {
      case kMessages: {
        // A further messages section would add to the same map, whereas a further rules or
        // language section replaces the earlier one.
        auto read = ReadMessages(data, catalog.messages_);
        if (!read) return Unexpected("the catalogue's messages are damaged: " + read.error());
        break;
      }
      case kNumerusRules:
        catalog.rules_.assign(data.begin(), data.end());
        break;
      case kLanguage:
        catalog.language_ = std::string(data);
        break;
      case kContexts:
      case kHashes:
      case kDependencies:
        break;  // lookups go by the messages' own texts
      default:
        break;  // a section of a later format: skipped whole
    }
  }
  return catalog;
}

// Reads the file whole in binary mode, so no byte is altered on the way, and puts the path before
// Parse's reason. An empty file fails at the magic check.
Expected<TextCatalog, std::string> TextCatalog::ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Unexpected("cannot open " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) return Unexpected("cannot read " + path);
  auto catalog = Parse(bytes.str());
  if (!catalog) return Unexpected(path + ": " + catalog.error());
  return catalog;
}

const std::vector<std::string>* TextCatalog::Find(std::string_view context, std::string_view source,
                                                  std::string_view disambiguation) const {
  // The views are compared directly with the stored strings, so a lookup copies no text.
  auto it = messages_.find(KeyView(context, source, disambiguation));
  if (it == messages_.end() && !disambiguation.empty())
    it = messages_.find(KeyView(context, source, {}));
  return it == messages_.end() ? nullptr : &it->second;
}

size_t TextCatalog::FormFor(int n) const {
  return RunRules(rules_, n);
}

// Keys sort by context first, so one context's messages lie side by side. Empty source and comment
// sort before all others, which makes lower_bound land on the first of them. An unknown context
// gives an empty range.
TextCatalog::Range TextCatalog::messagesIn(std::string_view context) const {
  auto first = messages_.lower_bound(KeyView(context, {}, {}));
  auto last = first;
  while (last != messages_.end() && std::get<0>(last->first) == context) ++last;
  return {first, last};
}

// --- The catalogues in use ---------------------------------------------------------------

namespace texts {

namespace {

// One state of the catalogues and the language, not altered after it is put in the slot. A change
// builds a new set and swaps the pointer, so a reader holding the old one can finish with it.
struct InUseSet {
  std::vector<std::shared_ptr<const TextCatalog>> catalogues;  // built-in English last
  std::string language = "en";
};

// Parsed once, at first use. If parsing fails an empty catalogue stands in, so the pointer is
// never null and lookups fall through to the source text.
std::shared_ptr<const TextCatalog> English() {
  static const std::shared_ptr<const TextCatalog> english = [] {
    auto parsed = TextCatalog::Parse(std::string_view(
        reinterpret_cast<const char*>(kelvaro_english_qm), kelvaro_english_qm_size));
    return parsed ? std::make_shared<const TextCatalog>(std::move(*parsed))
                  : std::make_shared<const TextCatalog>();
  }();
  return english;
}

std::mutex& InUseLock() {
  static std::mutex lock;
  return lock;
}

// The caller must hold InUseLock, as Current and Replace do. The first call fills the slot with
// the built-in English, and English() does not take the lock itself, so this cannot deadlock.
std::shared_ptr<const InUseSet>& InUseSlot() {
  static std::shared_ptr<const InUseSet> slot = [] {
    auto set = std::make_shared<InUseSet>();
    set->catalogues.push_back(English());
    return set;
  }();
  return slot;
}

// The lock covers only the copying of the pointer. Lookups then run on the copy without holding
// it.
std::shared_ptr<const InUseSet> Current() {
  std::lock_guard<std::mutex> hold(InUseLock());
  return InUseSlot();
}

void Replace(std::shared_ptr<const InUseSet> set) {
  std::lock_guard<std::mutex> hold(InUseLock());
  InUseSlot() = std::move(set);
}

// The shown form from a catalogue's forms: the numerus form for n, or the one form.
std::string FormOf(const TextCatalog& catalog, const std::vector<std::string>& forms, int n) {
  // A negative n means no count was given. forms must not be empty, which ReadMessages ensures.
  if (n < 0 || forms.size() == 1) return forms.front();
  // Rules may name more forms than the message has; the last form then serves.
  return forms[std::min(catalog.FormFor(n), forms.size() - 1)];
}

std::string Lookup(const InUseSet& set, std::string_view context, std::string_view source,
                   std::string_view disambiguation, int n) {
  for (const auto& catalog : set.catalogues) {
    const auto* forms = catalog->Find(context, source, disambiguation);
    if (!forms) continue;
    std::string shown = FormOf(*catalog, *forms, n);
    if (shown.empty()) continue;  // an unfinished translation: the next catalogue, or the source
    return shown;
  }
  return std::string(source);
}

// Splits a source into its fixed parts and the numbers of its %1 … %9 places between them:
// parts.size() == places.size() + 1.
bool SplitPlaces(std::string_view text, std::vector<std::string>& parts, std::vector<int>& places) {
  // "%1 of %2" gives the parts "", " of ", "" and the places 1 and 2. "%n" and "%0" stay in the
  // fixed text, and "%10" is place 1 followed by "0".
  parts.assign(1, "");
  places.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      places.push_back(text[i + 1] - '0');
      parts.emplace_back();
      ++i;
    } else {
      parts.back() += text[i];
    }
  }
  return !places.empty();
}

// Whether `english` is `parts` with pieces between them, and those pieces; a place takes the
// shortest piece that lets the next fixed part follow (the last place takes the rest before
// the final part).
bool Match(const std::string& english, const std::vector<std::string>& parts,
           std::vector<std::string>& pieces) {
  // Keeps the first and last parts from claiming the same characters: "aba" does not match
  // "ab%1ba". Having two separate ends relies on SplitPlaces having found at least one place.
  if (english.size() < parts.front().size() + parts.back().size()) return false;
  if (english.compare(0, parts.front().size(), parts.front()) != 0) return false;
  if (english.compare(english.size() - parts.back().size(), parts.back().size(), parts.back()) != 0)
    return false;
  const size_t end = english.size() - parts.back().size();
  size_t at = parts.front().size();
  pieces.clear();
  for (size_t p = 1; p + 1 < parts.size(); ++p) {
    if (parts[p].empty()) return false;  // two places side by side cannot be told apart
    // With the parts "Saved ", " of ", " trips", the text "Saved 3 of 12 trips" has its end at 13.
    // " of " is found at 7, giving the piece "3", and the rest from 11 to 13 is "12".
    const size_t found = english.find(parts[p], at);
    if (found == std::string::npos || found + parts[p].size() > end) return false;
    pieces.push_back(english.substr(at, found - at));
    at = found + parts[p].size();
  }
  if (at > end) return false;
  pieces.push_back(english.substr(at, end - at));
  return true;
}

}  // namespace

void Use(std::vector<std::shared_ptr<const TextCatalog>> catalogues) {
  auto set = std::make_shared<InUseSet>();
  for (auto& catalog : catalogues)
    if (catalog) {
      // The first catalogue that names a language other than "en" sets the language; later ones
      // cannot change it.
      if (set->language == "en" && !catalog->language().empty())
        set->language = catalog->language();
      set->catalogues.push_back(std::move(catalog));
    }
  set->catalogues.push_back(English());
  Replace(std::move(set));
}

Expected<void, std::string> SetLanguage(const std::string& folder, const std::string& language) {
  if (language.empty() || language == "en") {
    Use({});
    return {};
  }
  // The name becomes part of a file path, so separators and dots are refused. The cast is needed
  // because isalnum is undefined for negative char values.
  for (char c : language)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'))
      return Unexpected("not a language name: " + language);
  auto catalog = TextCatalog::ReadFile(folder + "/kelvaro_" + language + ".qm");
  if (!catalog) return Unexpected(catalog.error());
  auto set = std::make_shared<InUseSet>();
  set->language = language;
  set->catalogues = {std::make_shared<const TextCatalog>(std::move(*catalog)), English()};
  // Reached only after the file has been read and parsed, so an earlier return leaves the set in
  // use as it was.
  Replace(std::move(set));
  return {};
}

std::string Language() {
  return Current()->language;
}

std::vector<std::shared_ptr<const TextCatalog>> InUse() {
  return Current()->catalogues;
}

std::string WithCount(std::string text, int n) {
  const std::string count = std::to_string(n);
  for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
    text.replace(at, 2, count);
    // Moves past the digits just written, so the search goes on in the rest of the text.
    at += count.size();
  }
  return text;
}

std::string Filled(std::string text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
        static_cast<size_t>(text[i + 1] - '1') < args.size()) {
      // Arguments go to a separate string and are not scanned, so an argument that itself contains
      // "%1" is kept as it stands. A place with no argument is left in the text.
      out += args[text[i + 1] - '1'];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Shown(std::string_view context, const std::string& english) {
  const auto set = Current();
  if (set->catalogues.size() <= 1) return english;  // English: the text is its own shown form
  // The whole text is tried first, without a count. Only if it comes back unchanged are the
  // sources with places searched.
  const std::string whole = Lookup(*set, context, english, {}, -1);
  if (whole != english) return whole;
  // A composed text: a catalogue's source with places that the text fills.
  std::vector<std::string> parts, pieces;
  std::vector<int> places;
  for (const auto& catalog : set->catalogues) {
    // Catalogues are tried in order of use and messages in key order; the first source that
    // matches and has a translation wins.
    for (const auto& [key, forms] : catalog->messagesIn(context)) {
      const std::string& source = std::get<1>(key);
      if (!SplitPlaces(source, parts, places) || !Match(english, parts, pieces)) continue;
      const std::string& translated = forms.front();
      if (translated.empty()) continue;
      std::vector<std::string> args(9);
      // Pieces are stored by place number, not by position, so a translation may reorder them: "3"
      // and "12" from "%1 of %2" fill "%2 / %1" as "12 / 3".
      for (size_t p = 0; p < places.size(); ++p) args[places[p] - 1] = pieces[p];
      return Filled(translated, args);
    }
  }
  return english;
}

std::string ShownLines(std::string_view context, const std::string& english) {
  if (Current()->catalogues.size() <= 1) return english;
  std::string shown;
  size_t from = 0;
  for (;;) {
    const size_t end = english.find('\n', from);
    // Lines are looked up without their line break, which is put back afterwards, so the number of
    // breaks in the text is kept.
    shown += Shown(context, english.substr(from, end == std::string::npos ? end : end - from));
    if (end == std::string::npos) return shown;
    shown += '\n';
    from = end + 1;
  }
}

}  // namespace texts

std::string Tr(const char* context, const char* source, const char* disambiguation, int n) {
  const auto set = texts::Current();
  // A null disambiguation must become "", because a string_view cannot be made from a null
  // pointer.
  std::string shown = texts::Lookup(*set, context, source, disambiguation ? disambiguation : "", n);
  // %n is filled after the form is chosen, and also when the lookup fell back to the source. With
  // a negative n it stays in the text.
  return n >= 0 ? texts::WithCount(std::move(shown), n) : shown;
}

std::string Tr(const char* context, const std::string& source) {
  const auto set = texts::Current();
  // Takes no count, so a message with several forms gives its first and any %n is left as written.
  return texts::Lookup(*set, context, source, {}, -1);
}

}  // namespace kelvaro
