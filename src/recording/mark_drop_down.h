// SPDX-License-Identifier: GPL-3.0-or-later
// MarkDropDown: trip-name suggestions. While the driver types a name into the entry form, a
// list under the input offers the details of stored entries that begin with what was typed;
// tapping one fills the name. Each keystroke asks the log for the first few distinct details
// with that beginning, so nothing of the log is held; suggestions are offered once a new form
// has opened.
//
// Work that belongs to other components reaches them through the hooks below, which the app
// wires; a hook left empty does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/ui.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class SalatMv;

class MarkDropDown {
 public:
  static constexpr const char* kRowType = "DropdownItem";
  // The most suggestions one keystroke offers: more than the list shows at once.
  static constexpr int kMostSuggestions = 20;

  // `inputField` is the entry form's name input; the suggestion list is placed beside it.
  class Links {
   public:
    virtual ~Links() = default;
    virtual void CheckMemryTrip() = 0;  // the remembered form follows the name
  };

  MarkDropDown(Services& services, SalatMv& store, Input& inputField, Links& links);
  ~MarkDropDown();
  MarkDropDown(const MarkDropDown&) = delete;
  MarkDropDown& operator=(const MarkDropDown&) = delete;

  // --- Operations -------------------------------------------------------------------------
  // Attaches OnInputValueChanged to the name input's changes, once.
  void AttachToInput();
  void LoadTheTripsForDropDown();
  void OnInputValueChanged(const std::string& userInput);
  // Distinct details of stored entries that begin with `userInput`, ignoring case, in the
  // order of their first entry, at most kMostSuggestions. Nothing before a new form opened.
  std::vector<std::string> FilterData(const std::string& userInput) const;
  void UpdateDropdownOptions(const std::vector<std::string>& options);
  void OnDropdownItemSelected(const std::string& selectedItem);
  void HideSuggestions();

  // --- State ------------------------------------------------------------------------------
  Input& inputField;
  Panel& dropdownPanel;
  ListContainer& contentPanel;  // rows of kRowType, each a button whose text is the option
  std::vector<std::string> filteredList;
  std::vector<Button*> currentButtons;

 private:
  void RegisterOperations();

  Services& s_;
  SalatMv& store_;
  Links& links_;
  bool loaded_ = false;  // a new form has opened since the app started
  bool attached_ = false;
  // Lets the input's handler outlive this component harmlessly.
  std::shared_ptr<MarkDropDown*> self_;
};

}  // namespace kelvaro
