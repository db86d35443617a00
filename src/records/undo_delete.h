// SPDX-License-Identifier: GPL-3.0-or-later
// The offer to take back a delete: after an entry is deleted a snackbar says so with an Undo
// button for a few seconds; Undo puts the entry back under its own number, with its bill photo.
#pragma once

#include <optional>
#include <string>

#include "platform/services.h"
#include "platform/ui.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class SalatMv;

class UndoDelete {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    // The bill photo set aside when the entry was deleted goes back under its number.
    virtual bool RestoreDeletedPhoto(const std::string& number) = 0;
    // The entry is back: what shows the log is brought up to date.
    virtual void EntryPutBack() = 0;
  };

  // How long the offer stays.
  static constexpr double kOfferSeconds = 6;

  UndoDelete(Services& services, SalatMv& salat, Links& links);
  ~UndoDelete();
  UndoDelete(const UndoDelete&) = delete;
  UndoDelete& operator=(const UndoDelete&) = delete;

  // The entry was deleted: the offer shows (replacing one for an earlier delete).
  void Offer(const TripEntry& deleted);
  // Puts the offered entry back; false (with a banner) when it cannot be.
  bool Undo();
  // The offer goes without an undo.
  void Dismiss();

  Panel& Snackbar;
  Text& SnackbarText;
  Button& UndoButton;

 private:
  void RegisterOperations();

  Services& s_;
  SalatMv& salat_;
  Links& links_;
  std::optional<TripEntry> deleted_;
};

}  // namespace kelvaro
