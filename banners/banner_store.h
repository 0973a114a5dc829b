// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The banner store, object name Form2: a window that is never shown and
// holds the seven banner pictures Image1 to Image7, each decoded from its own
// file format (PNG, BMP or JPEG) and each picture control sized to its picture.
// A picture is decoded when it is first asked for.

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
  // The picture of Image<number>, decoded on first use; throws
  // std::runtime_error when it does not decode.
  const BannerPicture& decoded(int number) const;

  mutable std::array<BannerPicture, kStorePictureCount> pictures_;
  std::array<QLabel*, kStorePictureCount> controls_{};
};

}  // namespace tarvenix
