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
};

// Image1..Image7 in order; they stack down the store window.
constexpr std::array<StoreEntry, kStorePictureCount> kStore = {{
    {"Image1", ":/banners/banner1.png"},
    {"Image2", ":/banners/banner2.png"},
    {"Image3", ":/banners/banner3.png"},
    {"Image4", ":/banners/banner4.png"},
    {"Image5", ":/banners/banner5.bmp"},
    {"Image6", ":/banners/banner6.bmp"},
    {"Image7", ":/banners/banner7.jpg"},
}};

// The pictures are built into the program; one that does not decode means a
// broken build, not a user error.
BannerPicture Decode(const char* resource) {
  QImageReader reader(QString::fromLatin1(resource));
  BannerPicture picture{reader.format(), reader.read()};
  if (picture.image.isNull()) {
    throw std::runtime_error(std::string("banner picture ") + resource + ": " + reader.errorString().toStdString());
  }
  return picture;
}

}  // namespace

BannerStore::BannerStore(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Form2"));
  resize(kStoreSize);
  int top = kMargin;
  for (std::size_t i = 0; i < kStore.size(); ++i) {
    pictures_[i] = Decode(kStore[i].resource);
    QLabel* control = NewComponent<QLabel>(this, kStore[i].name);
    control->setPixmap(QPixmap::fromImage(pictures_[i].image));
    control->setGeometry(QRect(QPoint(kMargin, top), pictures_[i].image.size()));
    top += control->height() + kMargin;
    controls_[i] = control;
  }
}

const BannerPicture& BannerStore::picture(int number) const {
  return pictures_.at(static_cast<std::size_t>(number - 1));
}

QLabel* BannerStore::pictureControl(int number) const { return controls_.at(static_cast<std::size_t>(number - 1)); }

}  // namespace tarvenix
