#pragma once
// The banner store, object name Form2: a window that is never shown and
// holds the seven banner pictures Image1 to Image7, each decoded from its own
// file format (PNG, BMP or JPEG) and each picture control sized to its picture.

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <array>

class QLabel;

namespace tarvenix {

// One stored picture: the decoded image and the format it came in
// ("png", "bmp" or "jpeg").
struct BannerPicture {
  QByteArray format;
  QImage image;
};

inline constexpr int kStorePictureCount = 7;

class BannerStore : public QWidget {
  Q_OBJECT

 public:
  explicit BannerStore(QWidget* parent = nullptr);

  // The picture of Image<number>, number 1..7, and the control holding it.
  const BannerPicture& picture(int number) const;
  QLabel* pictureControl(int number) const;

 private:
  std::array<BannerPicture, kStorePictureCount> pictures_;
  std::array<QLabel*, kStorePictureCount> controls_{};
};

}  // namespace tarvenix
