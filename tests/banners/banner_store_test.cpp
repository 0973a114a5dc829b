// SPDX-License-Identifier: GPL-3.0-or-later
// The banner store: seven opaque pictures of fixed formats and sizes, in a
// window that is never shown.

#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QtEndian>
#include <array>
#include <memory>

#include "banners/banner_store.h"

namespace tarvenix::testing {
namespace {

// Checks the banner pictures at three levels: the raw bytes of each resource, what QImageReader
// decodes from them, and what a BannerStore holds and shows. One table of expected numbers,
// resources, kinds and sizes drives the first three tests, and the kind selects the byte check
// there and the reader format in the second. The last test reads the process's own memory map
// instead, so its result depends on what ran earlier in the same process.
enum class FileKind { Png, Bmp, Jpeg };

struct StoredPicture {
  int number;  // Image<number>
  const char* resource;
  FileKind kind;
  QSize size;
};

// The array length comes from kStorePictureCount, so a surplus row fails to compile, while a
// missing one would leave a zeroed entry with a null resource.
constexpr std::array<StoredPicture, kStorePictureCount> kPictures = {{
    {1, ":/banners/banner1.png", FileKind::Png, {404, 75}},
    {2, ":/banners/banner2.png", FileKind::Png, {300, 47}},
    {3, ":/banners/banner3.png", FileKind::Png, {486, 60}},
    {4, ":/banners/banner4.png", FileKind::Png, {468, 60}},
    {5, ":/banners/banner5.bmp", FileKind::Bmp, {486, 60}},
    {6, ":/banners/banner6.bmp", FileKind::Bmp, {469, 60}},
    {7, ":/banners/banner7.jpg", FileKind::Jpeg, {442, 95}},
}};

// A function that returns a value cannot use ASSERT_TRUE, so a failed open is recorded and the
// bytes come back empty; the signature assertion of each format check then stops before any offset
// is read.
QByteArray ReadAll(const char* resource) {
  QFile file(QString::fromLatin1(resource));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource;
  return file.readAll();
}

// These readers do not check bounds: the caller must know that the whole field lies within the
// bytes.
quint32 BigEndian32(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<quint32>(bytes.constData() + at); }
quint16 BigEndian16(const QByteArray& bytes, qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); }
qint32 LittleEndian32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<qint32>(bytes.constData() + at);
}
quint16 LittleEndian16(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}
// Plain char may be signed, and 0xff would then compare as -1; the cast keeps bytes in 0..255.
auto Byte(const QByteArray& bytes, qsizetype at) { return static_cast<quint8>(bytes.at(at)); }

// The chunk types of a PNG file, in order.
QList<QByteArray> PngChunks(const QByteArray& png) {
  QList<QByteArray> types;
  // Chunks start after the 8-byte signature. Each has a 4-byte length, a 4-byte type, its data and
  // a 4-byte CRC, so the step is 12 plus the length: IHDR at 8 with 13 data bytes puts the next
  // chunk at 33.
  for (qsizetype at = 8; at + 8 <= png.size(); at += 12 + BigEndian32(png, at)) types.append(png.mid(at + 4, 4));
  return types;
}

// Truecolour RGB, 8 bits per channel, and no transparent colour (tRNS).
void ExpectOpaqueRgbPng(const QByteArray& png, QSize size) {
  ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
  ASSERT_EQ(png.mid(12, 4), "IHDR");
  // IHDR data begins at 16, after signature, length and type: width first, then height.
  EXPECT_EQ(QSize(BigEndian32(png, 16), BigEndian32(png, 20)), size);
  EXPECT_EQ(Byte(png, 24), 8) << "bit depth";
  EXPECT_EQ(Byte(png, 25), 2) << "colour type";
  EXPECT_FALSE(PngChunks(png).contains("tRNS"));
}

// A Windows bitmap, 24 bits per pixel, uncompressed (BI_RGB).
void ExpectUncompressed24BitBmp(const QByteArray& bmp, QSize size) {
  ASSERT_TRUE(bmp.startsWith("BM"));
  EXPECT_EQ(LittleEndian32(bmp, 14), 40) << "BITMAPINFOHEADER";
  // A negative height marks a bitmap stored top row first, so only its magnitude is compared.
  EXPECT_EQ(QSize(LittleEndian32(bmp, 18), std::abs(LittleEndian32(bmp, 22))), size);
  EXPECT_EQ(LittleEndian16(bmp, 28), 24) << "bits per pixel";
  EXPECT_EQ(LittleEndian32(bmp, 30), 0) << "compression";
}

// A baseline JPEG (SOF0, no other frame kind) with three colour components.
void ExpectBaselineThreeComponentJpeg(const QByteArray& jpeg, QSize size) {
  ASSERT_TRUE(jpeg.startsWith("\xff\xd8"));
  qsizetype at = 2;
  while (at + 4 <= jpeg.size() && Byte(jpeg, at) == 0xff) {
    const quint8 marker = Byte(jpeg, at + 1);
    // 0xc4, 0xc8 and 0xcc lie inside the range of frame markers but do not start a frame.
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      EXPECT_EQ(marker, 0xc0) << "frame kind";
      // The frame header stores height before width, hence the swapped offsets.
      EXPECT_EQ(QSize(BigEndian16(jpeg, at + 7), BigEndian16(jpeg, at + 5)), size);
      EXPECT_EQ(Byte(jpeg, at + 9), 3) << "components";
      return;
    }
    // A segment's length counts its own two bytes but not the two of the marker.
    at += 2 + BigEndian16(jpeg, at + 2);
  }
  // Without this, a file whose segments end before a frame header would pass unchecked.
  ADD_FAILURE() << "no frame header";
}

TEST(BannerPicturesTest, HaveTheirFileFormatsAndSizesAndAreOpaque) {
  for (const StoredPicture& picture : kPictures) {
    SCOPED_TRACE(picture.resource);
    const QByteArray bytes = ReadAll(picture.resource);
    switch (picture.kind) {
      case FileKind::Png:
        ExpectOpaqueRgbPng(bytes, picture.size);
        break;
      case FileKind::Bmp:
        ExpectUncompressed24BitBmp(bytes, picture.size);
        break;
      case FileKind::Jpeg:
        ExpectBaselineThreeComponentJpeg(bytes, picture.size);
        break;
    }
  }
}

TEST(BannerPicturesTest, DecodeToOpaqueImagesOfTheirSize) {
  // Indexed by FileKind, so the order must match the enumerators: Jpeg is 2 and gives "jpeg".
  constexpr std::array<const char*, 3> kReaderFormats = {"png", "bmp", "jpeg"};
  for (const StoredPicture& picture : kPictures) {
    SCOPED_TRACE(picture.resource);
    QImageReader reader(QString::fromLatin1(picture.resource));
    EXPECT_EQ(reader.format(), kReaderFormats[static_cast<std::size_t>(picture.kind)]);
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << qPrintable(reader.errorString());
    EXPECT_EQ(image.size(), picture.size);
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.depth(), 32);
  }
}

// A store as the program creates it.
class BannerStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<BannerStore> store = std::make_unique<BannerStore>();
};

TEST_F(BannerStoreTest, IsAHiddenWindowHoldingEachPictureInAControlOfItsSize) {
  EXPECT_EQ(store->objectName(), "Form2");
  EXPECT_EQ(store->windowTitle(), "Form2");
  EXPECT_EQ(store->size(), QSize(573, 584));
  EXPECT_FALSE(store->isVisible());
  for (const StoredPicture& picture : kPictures) {
    SCOPED_TRACE(picture.resource);
    const QLabel* control = store->pictureControl(picture.number);
    EXPECT_EQ(control->objectName(), QStringLiteral("Image%1").arg(picture.number));
    EXPECT_EQ(control->parent(), store.get());
    EXPECT_EQ(control->size(), picture.size);
    EXPECT_TRUE(store->rect().contains(control->geometry()));
    const BannerPicture& stored = store->picture(picture.number);
    EXPECT_EQ(stored.format, QImageReader(QString::fromLatin1(picture.resource)).format());
    EXPECT_EQ(stored.image, QImage(QString::fromLatin1(picture.resource)));
    // QImage equality also compares formats, so the pixmap's image is first brought to the stored
    // one's RGB32.
    EXPECT_EQ(control->pixmap().toImage().convertToFormat(QImage::Format_RGB32), stored.image);
  }
}

// Linux lists each mapped library by path here. An empty name matches any image plugin, and an
// unreadable map counts as not loaded.
bool LoadedImagePlugin(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QByteArray("/imageformats/") + name);
}

// The banner shown first is a PNG, which Qt reads itself: showing it loads no
// image plugin; the JPEG banner loads the JPEG plugin and no other.
TEST_F(BannerStoreTest, DecodingLoadsOnlyThePluginOfThePicturesFormat) {
  // A plugin stays mapped once loaded, so an earlier decode would make the checks below
  // meaningless.
  if (LoadedImagePlugin("")) GTEST_SKIP() << "image plugins were loaded by an earlier test of this process";
  store->picture(1);
  EXPECT_FALSE(LoadedImagePlugin(""));
  store->picture(7);
  EXPECT_TRUE(LoadedImagePlugin("libqjpeg"));
  for (const char* other : {"libqgif", "libqico", "libqsvg", "libqtiff", "libqwebp"}) {
    EXPECT_FALSE(LoadedImagePlugin(other)) << other;
  }
}

}  // namespace
}  // namespace tarvenix::testing
