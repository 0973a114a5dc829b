// SPDX-License-Identifier: GPL-3.0-or-later
#include "banners/banner_store.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <stdexcept>
#include <string>

#include "widgets/new_component.h"

namespace tarvenix {

namespace {

constexpr QSize kStoreSize(573, 584);
constexpr int kMargin = 8;

struct StoreEntry {
  const char* name;
  const char* resource;
  const char* format;  // so that only its own decoder is looked for
  QSize size;          // the picture's own size, which its control takes
};

// Image1..Image7 in order; they stack down the store window.
constexpr std::array<StoreEntry, kStorePictureCount> kStore = {{
    {"Image1", ":/banners/banner1.png", "png", {404, 75}},
    {"Image2", ":/banners/banner2.png", "png", {300, 47}},
    {"Image3", ":/banners/banner3.png", "png", {486, 60}},
    {"Image4", ":/banners/banner4.png", "png", {468, 60}},
    {"Image5", ":/banners/banner5.bmp", "bmp", {486, 60}},
    {"Image6", ":/banners/banner6.bmp", "bmp", {469, 60}},
    {"Image7", ":/banners/banner7.jpg", "jpeg", {442, 95}},
}};

// The pictures are built into the program; one that does not decode to its
// size means a broken build, not a user error.
BannerPicture Decode(const StoreEntry& entry) {
  // Read in its own format only: a reader left to detect the format loads
  // every image plugin to ask each, even when it is told the format.
  QImageReader reader(QString::fromLatin1(entry.resource), entry.format);
  reader.setAutoDetectImageFormat(false);
  BannerPicture picture{reader.format(), reader.read()};
  if (picture.image.isNull() || picture.image.size() != entry.size) {
    throw std::runtime_error(std::string("banner picture ") + entry.resource + ": " +
                             (picture.image.isNull() ? reader.errorString().toStdString() : "not of its size"));
  }
  return picture;
}

}  // namespace

// The controls take their places at once; a picture is decoded when it is
// first asked for, so that start-up decodes only the banner it shows.
BannerStore::BannerStore(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Form2"));
  resize(kStoreSize);
  int top = kMargin;
  for (std::size_t i = 0; i < kStore.size(); ++i) {
    QLabel* control = NewComponent<QLabel>(this, kStore[i].name);
    control->setGeometry(QRect(QPoint(kMargin, top), kStore[i].size));
    top += control->height() + kMargin;
    controls_[i] = control;
  }
}

const BannerPicture& BannerStore::decoded(int number) const {
  const std::size_t i = static_cast<std::size_t>(number - 1);
  BannerPicture& picture = pictures_.at(i);
  if (picture.image.isNull()) {
    picture = Decode(kStore[i]);
    controls_[i]->setPixmap(QPixmap::fromImage(picture.image));
  }
  return picture;
}

const BannerPicture& BannerStore::picture(int number) const { return decoded(number); }

QLabel* BannerStore::pictureControl(int number) const {
  decoded(number);
  return controls_.at(static_cast<std::size_t>(number - 1));
}

}  // namespace tarvenix
