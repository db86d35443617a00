// SPDX-License-Identifier: GPL-3.0-or-later
// Bill photos: one photo of a paper bill per entry number, taken with the camera or picked
// from the gallery, cropped to a 9:16 portrait frame, kept as a 720 × 1280 JPEG in
// MarkReceipts/. The entry has a photo exactly when its file exists.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/image.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class Share;

class MediaHandle {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
  };

  MediaHandle(Services& services, Share& share, Links& links);
  ~MediaHandle();
  MediaHandle(const MediaHandle&) = delete;
  MediaHandle& operator=(const MediaHandle&) = delete;

  static constexpr int kPhotoWidth = 720;
  static constexpr int kPhotoHeight = 1280;
  static constexpr float kPreviewSide = 550;

  // The entry the form works on. Only a whole number names a photo; other text is refused
  // (and logged), so no text can point the photo's path elsewhere.
  void NameMediaFile(const std::string& fileName);
  const std::string& ThisFileName() const { return thisFileName_; }
  // The photo of the current entry number.
  std::string PhotoPath() const;

  void SelectPhotoFromCamera();
  void GetImageFromGallery();
  void OnImageTaken(const std::optional<std::string>& path);
  void OnImagePicked(const std::optional<std::string>& path);
  void CropTheImage(const std::string& path);
  Routine LoadTheImageAndCrop(std::string path);
  void UploadAvatar(const Bitmap& cropped);
  void CheckIfImageExits();
  void OpenAttachment();
  void ShareAttachment();
  void DeleteImageWhileViewing();
  void DeleteTheImageAfterCancel();
  // Deleting an entry deletes its photo too, so a later entry given the same number does not
  // show another entry's bill. `Url` is the entry's number.
  void DeleteMediaFile(const std::string& Url);
  // The photo DeleteMediaFile removed last is held until the next delete, so the delete can
  // be undone: written back under `number` when it was that entry's. True when one was.
  bool RestoreDeletedPhoto(const std::string& number);

  bool cropperOpen() const { return cropperOpen_; }

  Panel& CameraAndGalleryPanel;
  Button& CameraButton;
  Button& GalleryButton;
  Button& CloseChooserButton;  // in the chooser: closes it
  Button& AddPhotoButton;      // on the entry form: opens the chooser
  Button& TripAttachmentButton;
  Image& croppedImageHolder;
  Panel& RecordImageViewerPanel;
  Text& EntryImageText;
  Image& imageDisplay;
  Button& ShareAttachmentButton;
  Button& DeleteAttachmentButton;
  Button& CloseViewerButton;

 private:
  void Notify(const std::string& title, const std::string& message);
  void RegisterOperations();

  Services& s_;
  Share& share_;
  Links& links_;
  std::string thisFileName_;
  struct HeldPhoto {
    std::string number;
    Bytes bytes;
  };
  std::optional<HeldPhoto> deletedPhoto_;
  bool cropperOpen_ = false;
};

}  // namespace kelvaro
