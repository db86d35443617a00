// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/mark_drop_down.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "recording/trip_draft.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

constexpr const char* kC = "MarkDropDown";

// Case folded by the root rules, so no language's own rules (a Turkish dotless i) apply.
// Plain ASCII, most details, is folded here without the case-mapping library.
std::string Fold(const std::string& text) {
  std::string folded = text;
  for (char& c : folded) {
    if (static_cast<unsigned char>(c) >= 0x80) return UpperCase(text, "");
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

}  // namespace

MarkDropDown::MarkDropDown(Services& services, SalatMv& store, Input& input, Links& links)
    : inputField(input),
      dropdownPanel(services.ui.Add<Panel>(kC, "dropdownPanel", input.parent())),
      contentPanel(services.ui.Add<ListContainer>(kC, "contentPanel", &dropdownPanel)),
      s_(services),
      store_(store),
      links_(links),
      self_(std::make_shared<MarkDropDown*>(this)) {
  dropdownPanel.SetVisible(false);
  RegisterOperations();
}

MarkDropDown::~MarkDropDown() {
  *self_ = nullptr;
}

void MarkDropDown::RegisterOperations() {
  const OperationsOf add(s_.ops, kC);
  add("LoadTheTripsForDropDown", [this] { LoadTheTripsForDropDown(); });
  add("HideSuggestions", [this] { HideSuggestions(); });
  add("FilterData",
      [this](const OperationArgs& a) { return nlohmann::json(FilterData(a.empty() ? "" : a[0])); });
  add("OnDropdownItemSelected", [this](const OperationArgs& a) {
    OnDropdownItemSelected(a.empty() ? "" : a[0]);
    return nlohmann::json();
  });
}

void MarkDropDown::AttachToInput() {
  if (attached_) return;
  attached_ = true;
  std::weak_ptr<MarkDropDown*> self = self_;
  inputField.OnChanged([self](const std::string& text) {
    if (auto alive = self.lock(); alive && *alive) (*alive)->OnInputValueChanged(text);
  });
}

void MarkDropDown::LoadTheTripsForDropDown() {
  loaded_ = true;
  dropdownPanel.SetVisible(false);
  AttachToInput();
}

void MarkDropDown::OnInputValueChanged(const std::string& userInput) {
  // The handler writes below: keep the text, the input may change under it.
  const std::string typed = userInput;
  filteredList = FilterData(typed);
  if (filteredList.empty()) {
    dropdownPanel.SetVisible(false);
  } else {
    dropdownPanel.SetVisible(true);
    UpdateDropdownOptions(filteredList);
  }
  // While an auto trip runs the stored name is that trip's, which typing must not rename.
  TripDraft(s_.prefs).WriteName(typed);
  links_.CheckMemryTrip();
}

std::vector<std::string> MarkDropDown::FilterData(const std::string& userInput) const {
  if (!loaded_) return {};
  std::vector<std::string> matches;
  try {
    const bool ascii = std::all_of(userInput.begin(), userInput.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // SQLite's own LIKE folds the case of plain ASCII; any other text is folded here, over the
    // distinct details as the log gives them, until enough are found.
    if (ascii) return store_.GetDetailsStartingWith(userInput, kMostSuggestions);
    const std::string prefix = Fold(userInput);
    store_.ForEachDistinctDetails([&](const std::string& details) {
      if (Fold(details).starts_with(prefix)) matches.push_back(details);
      return matches.size() < static_cast<size_t>(kMostSuggestions);
    });
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Trips for the suggestions could not be read: ") + e.what());
    matches.clear();
  }
  return matches;
}

void MarkDropDown::UpdateDropdownOptions(const std::vector<std::string>& options) {
  // The copy matters: a tap on a row rebuilds the rows while its own handler runs.
  const std::vector<std::string> items = options;
  currentButtons.clear();
  contentPanel.Clear();
  for (const std::string& option : items) {
    Row& row = contentPanel.AddRow(kRowType);
    Button& button = row.Add<Button>("Button");
    button.SetText(option);
    button.OnClick([this, option] { OnDropdownItemSelected(option); });
    currentButtons.push_back(&button);
  }
}

void MarkDropDown::OnDropdownItemSelected(const std::string& selectedItem) {
  const std::string item = selectedItem;  // may live in a row that the change below destroys
  inputField.SetText(item);
  dropdownPanel.SetVisible(false);
}

void MarkDropDown::HideSuggestions() {
  dropdownPanel.SetVisible(false);
}

}  // namespace kelvaro
