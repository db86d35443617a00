// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/undo_delete.h"

#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/text_catalog.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {
// Keeps the last deleted entry in memory for a few seconds and writes it back if the driver asks.
// Offer stores a copy, shows the snackbar and starts a timer that ends in Dismiss. Undo, from the
// button or the operation of that name, takes the copy, closes the offer and hands the entry to
// SalatMv. The bill photo, the log view and the banner follow through Links once the entry is
// stored.
constexpr const char* kC = "UndoDelete";
}  // namespace

UndoDelete::UndoDelete(Services& services, SalatMv& salat, Links& links)
    : Snackbar(services.ui.Add<Panel>(kC, "Snackbar")),
      SnackbarText(services.ui.Add<Text>(kC, "SnackbarText", &Snackbar)),
      UndoButton(services.ui.Add<Button>(kC, "UndoButton", &Snackbar)),
      s_(services),
      salat_(salat),
      links_(links) {
  Snackbar.SetVisible(false);
  UndoButton.SetText(Tr("UndoDelete", "Undo"));
  UndoButton.OnClick([this] { Undo(); });
  RegisterOperations();
}

UndoDelete::~UndoDelete() {
  s_.loop.CancelInvoke(this);
}

void UndoDelete::Offer(const TripEntry& deleted) {
  deleted_ = deleted;
  SnackbarText.SetText(
      texts::Filled(Tr("UndoDelete", "Entry %1 deleted"), {std::to_string(deleted.TripID)}));
  Snackbar.SetVisible(true);
  // The timer of an earlier offer goes first. Without this, a second delete 4 seconds after the
  // first would lose its snackbar after 2 seconds instead of 6.
  s_.loop.CancelInvoke(this, "Dismiss");
  s_.loop.Invoke(this, "Dismiss", kOfferSeconds, [this] { Dismiss(); });
}

void UndoDelete::Dismiss() {
  s_.loop.CancelInvoke(this, "Dismiss");
  deleted_.reset();
  Snackbar.SetVisible(false);
}

bool UndoDelete::Undo() {
  if (!deleted_) return false;
  // Copied out because Dismiss empties deleted_. Closing the offer before the write also means a
  // second Undo finds nothing and returns false, and that a failed write is not offered again.
  TripEntry entry = *deleted_;
  Dismiss();
  const std::string number = std::to_string(entry.TripID);
  try {
    salat_.PutBackTrip(entry);
  } catch (const std::exception& e) {
    s_.log.Error("Entry " + number + " could not be put back: " + e.what());
    links_.ShowNotification(
        KELVARO_TEXT("Banner", "UNDO FAILED"),
        texts::Filled(KELVARO_TEXT("Banner", "Entry %1 could not be put back."), {number}));
    s_.haptics.Play(Haptic::Failure);
    return false;
  }
  const bool photo = links_.RestoreDeletedPhoto(number);
  s_.log.Info("Entry " + number + " put back" + (photo ? " with its bill photo" : ""));
  links_.EntryPutBack();
  links_.ShowNotification(
      KELVARO_TEXT("Banner", "ENTRY RESTORED"),
      texts::Filled(KELVARO_TEXT("Banner", "Entry %1 is back in the log."), {number}));
  s_.haptics.Play(Haptic::Success);
  return true;
}

void UndoDelete::RegisterOperations() {
  const OperationsOf add(s_.ops, kC);
  add("Undo", [this](const OperationArgs&) { return nlohmann::json(Undo()); });
  add("Dismiss", [this] { Dismiss(); });
}

}  // namespace kelvaro
