/*
 * Checks how pictures are made smaller, both from memory through ShrinkInto and straight from PNG
 * bytes through DecodeInto. Both hand finished rows to a callback, and the helpers here gather
 * those rows into an Image that can be compared. The first test pins the averaging down with cases
 * worked by hand. The second takes the result of ShrinkInto as the reference and expects the
 * decoder to match it byte for byte.
 */
#include "engine/render/Png.h"
#include "tests/engine/render/Pixels.h"

#include <png.h>

#include <cstring>
#include <numeric>

using testing::ElementsAre;

namespace {

std::vector<Pixel> Row(const Image& image, int y)
{
    // The two pointers pick the iterator constructor of the vector, so the pixels of a row have to
    // lie side by side in memory.
    return {&image.At(0, y), &image.At(0, y) + image.Width()};
}

Image Shrunk(const Image& image, glm::ivec2 size)
{
    Image shrunk(size.x, size.y);
    image.ShrinkInto(size, [&shrunk](int y, std::span<const Pixel> row) { std::ranges::copy(row, &shrunk.At(0, y)); });
    return shrunk;
}

bool IsSame(const Image& a, const Image& b)
{
    // The size comes from the first picture alone, which is enough because the comparison of bytes
    // runs after both dimensions were found equal.
    const auto size = static_cast<std::size_t>(a.BytesPerRow()) * static_cast<std::size_t>(a.Height());
    return a.Width() == b.Width() && a.Height() == b.Height() && std::memcmp(a.Data(), b.Data(), size) == 0;
}

std::optional<Image> DecodeShrunk(std::string_view bytes, glm::ivec2 size)
{
    Image shrunk(size.x, size.y);
    std::vector<int> order;
    const bool isRead = Png::DecodeInto(bytes, size, [&](int y, std::span<const Pixel> row) {
        // The row numbers are kept so that a row left out, repeated or out of turn shows up below,
        // even if the pixels came out right.
        order.push_back(y);
        std::ranges::copy(row, &shrunk.At(0, y));
    });
    // The order is checked after success alone, since a damaged file may stop part of the way
    // through.
    if (!isRead)
        return std::nullopt;
    std::vector<int> expected(static_cast<std::size_t>(size.y));
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    return shrunk;
}

// The same picture as libpng writes it interlaced, which cannot be read a row at a time.
std::string Interlaced(const Image& image)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands the string back through its io pointer, and the callback appends the data piece
    // by piece as it is written. No flush callback is needed for memory.
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    // Adam7 spreads the picture over seven passes, so a row is not complete until late in the
    // file.
    png_set_IHDR(png, info, image.Width(), image.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    rows.reserve(static_cast<std::size_t>(image.Height()));
    for (int y = 0; y < image.Height(); ++y)
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<Pixel*>(&image.At(0, y))));
    // libpng keeps these pointers rather than the pixels, so both the rows and the image must
    // outlive the write. Writing reads through them, which is why casting away const does no harm.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(Shrinking, AveragesWhatEachPixelCoversWeighingColourByAlpha)
{
    const Pixel clearGreen{0, 255, 0, 0};
    const Pixel clearBlue{0, 0, 255, 0};
    struct Case {
        std::vector<Pixel> row;
        int width;
        std::vector<Pixel> expected;
    };
    // Halves round up: Blue and White average to 127.5 in red and green, which becomes 128. In
    // three into two, 255 splits into 170 and 85.
    for (const auto& [row, width, expected] : std::vector<Case>{
             {{Red, Red, Blue, White}, 2, {Red, {128, 128, 255, 255}}},
             // A clear pixel gives nothing of its colour, only of its alpha.
             {{Red, clearGreen}, 1, {{255, 0, 0, 128}}},
             // Where all is clear, the colour that was bled into it is kept.
             {{clearGreen, clearBlue}, 1, {{0, 128, 128, 0}}},
             // Three into two: two thirds of one and a third of the next.
             {{Red, Blue, Green}, 2, {{170, 0, 85, 255}, {0, 170, 85, 255}}},
             {{Red, Blue}, 2, {Red, Blue}},
         }) {
        Image line(static_cast<int>(row.size()), 1);
        std::ranges::copy(row, line.Data());
        EXPECT_THAT(Row(Shrunk(line, {width, 1}), 0), testing::Pointwise(testing::Eq(), expected));
    }

    Image square(4, 4, Black);
    square.At(0, 0) = White;
    const Image shrunk = Shrunk(square, {2, 2});
    // One white pixel among four gives 255 / 4 = 63.75, rounded to 64. The other blocks hold black
    // alone and must take nothing from their neighbour.
    EXPECT_THAT((std::array{shrunk.At(0, 0), shrunk.At(1, 0), shrunk.At(0, 1)}),
                ElementsAre(Pixel{64, 64, 64, 255}, Black, Black));

    // Growing in either direction and a width of zero are refused.
    for (const glm::ivec2 size : {glm::ivec2(5, 4), glm::ivec2(4, 5), glm::ivec2(0, 2)})
        EXPECT_THROW(Shrunk(square, size), std::invalid_argument);
}

TEST(Shrinking, ReadsAFileStraightAtTheSmallerSize)
{
    // The four channels follow different patterns, so mixing them up would show, and the varying
    // alpha brings the weighting into play. From 90 by 60 to 60 by 40 is three into two both ways,
    // so source pixels are shared between results.
    Image picture(90, 60);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.At(x, y) = {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 4),
                                static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(x * y % 256)};
    const Image expected = Shrunk(picture, {60, 40});

    for (const std::string& file : {picture.EncodePng(), Interlaced(picture)}) {
        const std::optional<Image> shrunk = DecodeShrunk(file, {60, 40});
        ASSERT_TRUE(shrunk);
        EXPECT_TRUE(IsSame(*shrunk, expected));
        // At its own size the picture must come through unchanged, clear pixels included.
        const std::optional<Image> whole = DecodeShrunk(file, {90, 60});
        ASSERT_TRUE(whole);
        EXPECT_TRUE(IsSame(*whole, picture));
    }

    const std::string file = picture.EncodePng();
    // Bad data is reported by returning false: nothing at all, a file cut in half, and one with
    // text before the PNG signature.
    for (const std::string& damaged : {std::string(), file.substr(0, file.size() / 2), "<html>" + file})
        EXPECT_FALSE(DecodeShrunk(damaged, {60, 40}));
    // Asking for more width than the file has is an error of the caller, so it throws even though
    // the file is good.
    EXPECT_THROW(DecodeShrunk(file, {91, 60}), std::invalid_argument);
}

} // namespace
