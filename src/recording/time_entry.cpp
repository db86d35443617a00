#include "recording/time_entry.h"

#include <cctype>

namespace kelvaro {

namespace {

bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsWholeNumber(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

}  // namespace

std::string FormatTimeText(const std::string& text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsSpace(text[first])) ++first;
  while (last > first && IsSpace(text[last - 1])) --last;
  std::string trimmed = text.substr(first, last - first);
  if (trimmed.size() == 4 && IsWholeNumber(trimmed))
    return trimmed.substr(0, 2) + ":" + trimmed.substr(2, 2);
  return trimmed;
}

}  // namespace kelvaro
