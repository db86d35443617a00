// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/media_handle.h"

#include "platform/cropper.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/share.h"
#include "platform/text_catalog.h"
#include "records/history_texts.h"

namespace kelvaro {

namespace {

// A whole number in decimal, as entry numbers are written.
bool IsEntryNumber(const std::string& text) {
  // Eleven characters are the length of "-2147483648", a sign and ten digits. Only the length is
  // limited, not the value, so "99999999999" passes as well. Refusing empty text here also means
  // that text[0] exists on the next line.
  if (text.empty() || text.size() > 11) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  // A lone "-" has a sign and no digits: the size is 1 and i is 1, so it is refused.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// Turns a missing or empty argument into no value, the same answer a picture dialog gives when
// nothing came back, so OnImageTaken and OnImagePicked need to know only one kind of "no picture".
std::optional<std::string> OptionalArg(const OperationArgs& args) {
  if (args.empty() || args[0].empty()) return std::nullopt;
  return args[0];
}

}  // namespace

// The members are references bound in the order the header declares them. Each panel must stay
// declared ahead of the buttons and texts that take its address as their parent.
MediaHandle::MediaHandle(Services& services, Share& share, Links& links)
    : CameraAndGalleryPanel(services.ui.Add<Panel>("MediaHandle", "CameraAndGalleryPanel")),
      CameraButton(services.ui.Add<Button>("MediaHandle", "CameraButton", &CameraAndGalleryPanel)),
      GalleryButton(
          services.ui.Add<Button>("MediaHandle", "GalleryButton", &CameraAndGalleryPanel)),
      CloseChooserButton(
          services.ui.Add<Button>("MediaHandle", "CloseChooserButton", &CameraAndGalleryPanel)),
      AddPhotoButton(services.ui.Add<Button>("MediaHandle", "AddPhotoButton")),
      TripAttachmentButton(services.ui.Add<Button>("MediaHandle", "TripAttachmentButton")),
      croppedImageHolder(services.ui.Add<Image>("MediaHandle", "croppedImageHolder")),
      RecordImageViewerPanel(services.ui.Add<Panel>("MediaHandle", "RecordImageViewerPanel")),
      EntryImageText(
          services.ui.Add<Text>("MediaHandle", "EntryImageText", &RecordImageViewerPanel)),
      imageDisplay(services.ui.Add<Image>("MediaHandle", "imageDisplay", &RecordImageViewerPanel)),
      ShareAttachmentButton(
          services.ui.Add<Button>("MediaHandle", "ShareAttachmentButton", &RecordImageViewerPanel)),
      DeleteAttachmentButton(services.ui.Add<Button>("MediaHandle", "DeleteAttachmentButton",
                                                     &RecordImageViewerPanel)),
      CloseViewerButton(
          services.ui.Add<Button>("MediaHandle", "CloseViewerButton", &RecordImageViewerPanel)),
      s_(services),
      share_(share),
      links_(links) {
  // The chooser, the preview and the viewer wait for the driver. The attachment button stays
  // hidden until CheckIfImageExits or a successful save finds that the current entry has a photo.
  CameraAndGalleryPanel.SetVisible(false);
  TripAttachmentButton.SetVisible(false);
  croppedImageHolder.SetVisible(false);
  RecordImageViewerPanel.SetVisible(false);
  CameraButton.OnClick([this] { SelectPhotoFromCamera(); });
  GalleryButton.OnClick([this] { GetImageFromGallery(); });
  CloseChooserButton.OnClick([this] { CameraAndGalleryPanel.SetVisible(false); });
  AddPhotoButton.OnClick([this] { CameraAndGalleryPanel.SetVisible(true); });
  TripAttachmentButton.OnClick([this] { OpenAttachment(); });
  ShareAttachmentButton.OnClick([this] { ShareAttachment(); });
  DeleteAttachmentButton.OnClick([this] { DeleteImageWhileViewing(); });
  // Closing only hides the viewer; the picture stays in imageDisplay until the next photo is
  // opened or the shown one is deleted.
  CloseViewerButton.OnClick([this] { RecordImageViewerPanel.SetVisible(false); });
  RegisterOperations();
}

MediaHandle::~MediaHandle() {
  // The routines are started with `this` as their owner and use it again after each wait, so they
  // have to be dropped before the members go.
  s_.loop.Forget(this);
}

void MediaHandle::Notify(const std::string& title, const std::string& message) {
  links_.ShowNotification(title, message);
}

// A refused name changes nothing: the number set before stays the current entry for the photo
// methods that go by PhotoPath.
void MediaHandle::NameMediaFile(const std::string& fileName) {
  if (!IsEntryNumber(fileName)) {
    s_.log.Warning("Bill photo name refused, not an entry number: " + fileName);
    return;
  }
  thisFileName_ = fileName;
}

std::string MediaHandle::PhotoPath() const {
  return BillPhotoPath(s_.files.DataFolder(), thisFileName_);
}

// The chooser closes first, then a routine waits for the camera's answer and hands it to
// OnImageTaken, the same method the "OnImageTaken" operation calls.
void MediaHandle::SelectPhotoFromCamera() {
  CameraAndGalleryPanel.SetVisible(false);
  // No size limit, saved as JPEG, the default camera.
  auto take = [](MediaHandle* self) -> Routine {
    self->OnImageTaken(co_await self->s_.dialogs.Ask("camera", "jpeg"));
  };
  // The handle is passed as a parameter and not captured. The lambda is gone when this method
  // returns, while the routine may still be waiting; a coroutine keeps copies of its parameters
  // but not of the captures of the lambda it came from.
  s_.loop.Start(this, take(this));
}

void MediaHandle::GetImageFromGallery() {
  CameraAndGalleryPanel.SetVisible(false);
  auto pick = [](MediaHandle* self) -> Routine {
    self->OnImagePicked(co_await self->s_.dialogs.Ask("gallery", "image/*"));
  };
  s_.loop.Start(this, pick(this));
}

// No value or an empty path means that no picture was taken. It ends quietly here, with no banner
// and no change to a photo already saved.
void MediaHandle::OnImageTaken(const std::optional<std::string>& path) {
  if (path && !path->empty()) CropTheImage(*path);
}

void MediaHandle::OnImagePicked(const std::optional<std::string>& path) {
  if (path && !path->empty()) CropTheImage(*path);
}

// One picture at a time: a second one that arrives while the cropper is open is dropped. The flag
// is set before the routine is started, so the check holds from this moment on.
void MediaHandle::CropTheImage(const std::string& path) {
  if (cropperOpen_ || path.empty()) return;
  cropperOpen_ = true;
  s_.loop.Start(this, LoadTheImageAndCrop(path));
}

namespace {

// Clears the cropper's open flag however the routine ends: at its end, by an exception or when
// the loop drops it, so a failed photo never blocks the next one.
struct ClearWhenDone {
  // Refers to the handle's own member, so a routine holding this guard must end before the handle
  // does.
  bool& flag;
  ~ClearWhenDone() { flag = false; }
};

}  // namespace

// Reads and decodes the picture, waits for the cropper, then cuts, scales, previews and saves the
// result. The path is taken by value because the routine outlives the caller's string.
Routine MediaHandle::LoadTheImageAndCrop(std::string path) {
  // Set here too, since the routine is public and can be started without going through
  // CropTheImage.
  cropperOpen_ = true;
  ClearWhenDone clear{cropperOpen_};
  // Reading and decoding follow without another wait, so the current frame is allowed to finish
  // first.
  co_await EndOfFrame{};
  std::string error;
  bool tooLarge = false;
  std::optional<Bitmap> source;
  if (auto bytes = s_.files.Read(path)) {
    if (auto decoded = DecodeImage(*bytes)) {
      // The decoded picture is kept while the cropper is open. The cropper gets only the path, and
      // its answer is applied to these pixels without decoding the file again.
      source = std::move(*decoded);
    } else {
      error = decoded.error().message;
      // Only the pixel limit sets this; an unreadable file or damaged picture gets the general
      // message below.
      tooLarge = decoded.error().kind == DecodeFailure::TooLarge;
    }
  } else {
    error = bytes.error().message;
  }
  if (!source) {
    cropperOpen_ = false;
    s_.log.Error("The picture could not be read: " + error);
    s_.haptics.Play(Haptic::Failure);
    if (tooLarge)
      Notify(KELVARO_TEXT("Banner", "ERROR!"),
             texts::Filled(
                 KELVARO_TEXT("Banner", "The picture is too large (more than %1 megapixels)."),
                 {std::to_string(kMaxPicturePixels / 1'000'000)}));
    else
      Notify(KELVARO_TEXT("Banner", "ERROR!"),
             KELVARO_TEXT("Banner", "The picture could not be read."));
    co_return;
  }
  const DialogAnswer answer = co_await s_.dialogs.Ask("cropper", path);
  // No wait may be added after this line without care: a new picture could then set the flag, and
  // the guard of this routine would clear it at its own end.
  cropperOpen_ = false;
  std::optional<CropRect> selection;
  if (answer) {
    // The 9 and 16 are the frame's proportions and match kPhotoWidth and kPhotoHeight (720 / 1280
    // = 9 / 16), so scaling the selection does not distort it. Changing one pair means changing
    // the other.
    selection = ParseCropAnswer(*answer, source->width, source->height, 9, 16);
    if (!selection) s_.log.Warning("Cropper answer not understood: " + *answer);
  }
  // Reached by a cancelled cropper and by an answer that could not be parsed. The preview is
  // hidden, and nothing is written, so a photo saved earlier stays as it was.
  if (!selection) {
    croppedImageHolder.SetVisible(false);
    co_return;
  }
  // Each photo ends up the same size: a selection of 900 × 1600 is reduced to 720 × 1280, and one
  // of 360 × 640 is enlarged to it.
  const Bitmap cropped =
      Resize(Crop(*source, selection->x, selection->y, selection->width, selection->height),
             kPhotoWidth, kPhotoHeight);
  // The full-size picture is no longer needed, and its memory is released before the two
  // encodings.
  source.reset();
  croppedImageHolder.SetVisible(true);
  // A preview that cannot be encoded is passed over; the photo is still saved below.
  if (auto preview = EncodeJpeg(cropped, 100))
    croppedImageHolder.SetPictureBytes(std::move(*preview));
  // The longer side gets kPreviewSide and the other follows in proportion: 720 × 1280 gives 720 /
  // 1280 * 550 = 309.375 wide and 550 high. Without the casts to float, 720 / 1280 would be 0.
  const float w = static_cast<float>(cropped.width), h = static_cast<float>(cropped.height);
  if (w < h)
    croppedImageHolder.SetSize(w / h * kPreviewSide, kPreviewSide);
  else
    croppedImageHolder.SetSize(kPreviewSide, h / w * kPreviewSide);
  UploadAvatar(cropped);
}

// Writes the photo to the device under the current entry number, replacing the one it had.
// Creating the folder, encoding and writing share one result, so whichever step fails ends in the
// same log line and banner.
void MediaHandle::UploadAvatar(const Bitmap& cropped) {
  // The folder and file name are spelled out here, while the other methods use BillPhotoPath. Both
  // must give the same path, or a saved photo would not be found again.
  const std::string folder = s_.files.DataFolder() + "/MarkReceipts/";
  Expected<void, FileError> result;
  if (!s_.files.IsFolder(folder)) result = s_.files.CreateFolders(folder);
  if (result) {
    // The encoder is asked for the top of its scale.
    if (auto jpeg = EncodeJpeg(cropped, 512))
      result = s_.files.Write(folder + "Mark_" + thisFileName_ + ".jpg", *jpeg);
    else
      result = Unexpected(FileError{jpeg.error()});
  }
  if (!result) {
    s_.log.Error("The bill photo could not be saved: " + result.error().message);
    s_.haptics.Play(Haptic::Failure);
    Notify(KELVARO_TEXT("Banner", "ERROR!"),
           KELVARO_TEXT("Banner", "The photo could not be saved."));
    return;
  }
  // Shown directly, without another look at the disk, because the write has just succeeded.
  TripAttachmentButton.SetVisible(true);
  s_.haptics.Play(Haptic::Success);
}

// Goes by the current entry number, so NameMediaFile has to come first when the form changes to
// another entry.
void MediaHandle::CheckIfImageExits() {
  TripAttachmentButton.SetVisible(s_.files.Exists(PhotoPath()));
}

void MediaHandle::OpenAttachment() {
  // A missing file and one that cannot be read both leave `bytes` empty and give the same "not
  // found" banner.
  const std::string path = PhotoPath();
  std::optional<Bytes> bytes;
  if (s_.files.Exists(path))
    if (auto read = s_.files.Read(path)) bytes = std::move(*read);
  if (!bytes) {
    s_.haptics.Play(Haptic::Failure);
    Notify(KELVARO_TEXT("Banner", "NOT FOUND"),
           KELVARO_TEXT("Banner", "File not found on device!"));
    return;
  }
  // Decoded only as a test, so that a damaged file gives a banner instead of an empty viewer. The
  // display gets the file's own bytes, not this bitmap.
  if (auto decoded = DecodeImage(*bytes); !decoded) {
    s_.log.Error("The bill photo could not be read: " + decoded.error().message);
    s_.haptics.Play(Haptic::Failure);
    Notify(KELVARO_TEXT("Banner", "ERROR!"),
           KELVARO_TEXT("Banner", "The photo could not be read."));
    return;
  }
  imageDisplay.SetPictureBytes(std::move(*bytes));
  EntryImageText.SetText(texts::Filled(Tr("MediaHandle", "Entry ID: %1"), {thisFileName_}));
  RecordImageViewerPanel.SetVisible(true);
  s_.haptics.Play(Haptic::Success);
}

void MediaHandle::ShareAttachment() {
  share_.Open({PhotoPath(), "TLQ Vuvuv App - Attachment", "Veruzida Bill #:" + thisFileName_});
}

// Unlike DeleteMediaFile, this keeps no copy, so RestoreDeletedPhoto cannot bring the photo back.
// A file that is already gone counts as deleted.
void MediaHandle::DeleteImageWhileViewing() {
  TripAttachmentButton.SetVisible(false);
  RecordImageViewerPanel.SetVisible(false);
  imageDisplay.SetPictureBytes({});
  const std::string path = PhotoPath();
  if (s_.files.Exists(path)) {
    if (auto removed = s_.files.Delete(path); !removed) {
      s_.log.Error("The bill photo could not be deleted: " + removed.error().message);
      s_.haptics.Play(Haptic::Failure);
      Notify(KELVARO_TEXT("Banner", "ERROR!"),
             KELVARO_TEXT("Banner", "The image could not be deleted."));
      return;
    }
  }
  s_.haptics.Play(Haptic::Success);
  Notify(KELVARO_TEXT("Banner", "DELETED!"), KELVARO_TEXT("Banner", "The image has been deleted!"));
}

// Removes the current entry's photo without a banner or haptics; a failure goes to the log only.
void MediaHandle::DeleteTheImageAfterCancel() {
  const std::string path = PhotoPath();
  if (s_.files.Exists(path)) {
    if (auto removed = s_.files.Delete(path); !removed)
      s_.log.Error("The bill photo could not be deleted: " + removed.error().message);
  }
  TripAttachmentButton.SetVisible(false);
}

void MediaHandle::DeleteMediaFile(const std::string& Url) {
  // Cleared before any check, so even a delete that finds no photo ends the chance to undo the one
  // before it.
  deletedPhoto_.reset();
  if (!IsEntryNumber(Url)) return;
  const std::string path = BillPhotoPath(s_.files.DataFolder(), Url);
  if (!s_.files.Exists(path)) return;
  // The copy must be read before the file goes. A photo that cannot be read is deleted all the
  // same, but cannot be restored.
  if (auto bytes = s_.files.Read(path)) deletedPhoto_ = HeldPhoto{Url, std::move(*bytes)};
  if (auto removed = s_.files.Delete(path); !removed)
    s_.log.Error("The bill photo of entry " + Url +
                 " could not be deleted: " + removed.error().message);
  else
    s_.log.Info("Bill photo of entry " + Url + " deleted");
}

bool MediaHandle::RestoreDeletedPhoto(const std::string& number) {
  // The numbers are compared as text, so a photo held as "7" is not given back for "07".
  if (!deletedPhoto_ || deletedPhoto_->number != number) return false;
  // Taken out before the writing starts: each held photo gets one attempt, and a second call for
  // the same number answers false.
  const HeldPhoto held = std::move(*deletedPhoto_);
  deletedPhoto_.reset();
  const std::string path = BillPhotoPath(s_.files.DataFolder(), number);
  // An import or restore since the delete may have taken the folder away.
  if (auto made = s_.files.CreateFolders(s_.files.DataFolder() + "/MarkReceipts"); !made) {
    s_.log.Error("The bill photo of entry " + number +
                 " could not be put back: " + made.error().message);
    return false;
  }
  if (auto written = s_.files.Write(path, held.bytes); !written) {
    s_.log.Error("The bill photo of entry " + number +
                 " could not be put back: " + written.error().message);
    return false;
  }
  // The button follows the form's current entry, which need not be the entry just restored.
  CheckIfImageExits();
  return true;
}

void MediaHandle::RegisterOperations() {
  const OperationsOf add(s_.ops, "MediaHandle");
  const OperationsOf addTrips(s_.ops, "Trips");
  // Adapts a method that takes one text. A missing argument becomes empty text, which
  // NameMediaFile refuses, CropTheImage ignores and DeleteMediaFile treats as no entry number.
  auto withText = [](std::function<void(const std::string&)> fn) -> Operation {
    return [fn = std::move(fn)](const OperationArgs& args) {
      fn(args.empty() ? std::string() : args[0]);
      return nlohmann::json();
    };
  };
  addTrips("NameMediaFile", withText([this](const std::string& name) { NameMediaFile(name); }));
  add("SelectPhotoFromCamera", [this] { SelectPhotoFromCamera(); });
  add("GetImageFromGallery", [this] { GetImageFromGallery(); });
  // Not built with withText, because a missing path has to arrive as no value.
  add("OnImageTaken", [this](const OperationArgs& args) {
    OnImageTaken(OptionalArg(args));
    return nlohmann::json();
  });
  add("OnImagePicked", [this](const OperationArgs& args) {
    OnImagePicked(OptionalArg(args));
    return nlohmann::json();
  });
  add("CropTheImage", withText([this](const std::string& p) { CropTheImage(p); }));
  add("CheckIfImageExits", [this] { CheckIfImageExits(); });
  add("OpenAttachment", [this] { OpenAttachment(); });
  add("ShareAttachment", [this] { ShareAttachment(); });
  add("DeleteImageWhileViewing", [this] { DeleteImageWhileViewing(); });
  add("DeleteTheImageAfterCancel", [this] { DeleteTheImageAfterCancel(); });
  add("DeleteMediaFile", withText([this](const std::string& u) { DeleteMediaFile(u); }));
  add("ShowChooser", [this] { CameraAndGalleryPanel.SetVisible(true); });
}

}  // namespace kelvaro
