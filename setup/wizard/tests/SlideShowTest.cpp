#include "TestSupport.h"
#include "framework/Handles.h"
#include "framework/testing/ScriptedDialog.h"
#include "setup/tests/JpegFile.h"
#include "setup/wizard/PictureCanvas.h"
#include "setup/wizard/SlideShow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace testing_support;

constexpr COLORREF kRed = RGB(220, 20, 30);
constexpr COLORREF kBlue = RGB(20, 40, 210);
constexpr COLORREF kGreen = RGB(0, 200, 0);
// JPEG moves a flat colour by a few steps at most.
constexpr int kJpegTolerance = 12;

bool Near(COLORREF a, COLORREF b, int tolerance = kJpegTolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// A 32-bit memory bitmap to paint on, read back pixel by pixel.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height, COLORREF fill) : m_width(width), m_dc(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        m_bitmap.Reset(CreateDIBSection(m_dc.Get(), &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0));
        m_previous = SelectObject(m_dc.Get(), m_bitmap.Get());
        const UniqueGdiObject brush(CreateSolidBrush(fill));
        const RECT all{0, 0, width, height};
        FillRect(m_dc.Get(), &all, static_cast<HBRUSH>(brush.Get()));
    }
    ~MemoryCanvas() { SelectObject(m_dc.Get(), m_previous); }
    HDC Dc() const { return m_dc.Get(); }
    COLORREF At(int x, int y) const {
        GdiFlush();
        const DWORD p = m_bits[static_cast<size_t>(y) * m_width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

private:
    int m_width;
    UniqueMemoryDc m_dc;
    UniqueGdiObject m_bitmap;
    DWORD* m_bits = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// The colours of a canvas bitmap, read back through a memory canvas.
COLORREF CanvasPixel(HGDIOBJ canvas, int x, int y) {
    MemoryCanvas copy(setup::kCanvasWidth, setup::kCanvasHeight, RGB(0, 0, 0));
    UniqueMemoryDc source(CreateCompatibleDC(copy.Dc()));
    const ScopedSelect select(source.Get(), canvas);
    BitBlt(copy.Dc(), 0, 0, setup::kCanvasWidth, setup::kCanvasHeight, source.Get(), 0, 0, SRCCOPY);
    return copy.At(x, y);
}

// The medium's picture folder.
std::string PictureFolder(const TempFolder& medium) { return medium / "安装界面"; }

class SlideShowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(com.Usable());
        MakeFolders(PictureFolder(medium));
    }
    void AddPicture(const std::string& name, COLORREF colour, int width = 40, int height = 30) {
        ASSERT_TRUE(WriteSolidJpeg(PictureFolder(medium) + "\\" + name, width, height, colour)) << name;
    }
    const ScopedComInit com;
    TempFolder medium;
};

}  // namespace

TEST(PictureCanvas, PicturesFillTheCanvasHeightOrWidthAndAreCentredTheOtherWay) {
    struct Case {
        long width, height;
        RECT place;
    };
    const Case cases[] = {
        {400, 300, {0, 0, 1024, 768}},     // 3:4 exactly: the whole canvas
        {800, 200, {0, 256, 1024, 512}},   // wide: full width, centred vertically
        {40, 80, {320, 0, 704, 768}},      // tall: full height, centred horizontally
        {1000, 751, {1, 0, 1023, 768}},    // just taller than 3:4
        {3, 1, {0, 213, 1024, 554}},       // rounding toward zero
        {0, 5, {0, 0, 0, 0}},  {5, 0, {0, 0, 0, 0}},  {-4, 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const RECT place = PicturePlacement(c.width, c.height);
        EXPECT_TRUE(EqualRect(&place, &c.place)) << c.width << "x" << c.height << ": " << place.left << ","
                                                  << place.top << "," << place.right << "," << place.bottom;
    }
}

TEST_F(SlideShowTest, ThePictureListHoldsTheJpgFilesOfThePictureFolder) {
    AddPicture("b.jpg", kRed);
    AddPicture("A.JPG", kBlue);
    AddPicture("乗.jpg", kGreen);  // a name with a 0x5C trail byte
    AddPicture("c.png", kRed);
    MakeFolders(PictureFolder(medium) + "\\folder.jpg");
    const std::string current = [] {
        char buffer[MAX_PATH] = {};
        GetCurrentDirectoryA(MAX_PATH, buffer);
        return std::string(buffer);
    }();

    CSlideShow slides;
    slides.LoadPictures(medium.Path());
    std::vector<std::string> pictures = slides.Pictures();
    std::sort(pictures.begin(), pictures.end());
    const std::string folder = PictureFolder(medium) + "\\";
    const std::vector<std::string> expected = {folder + "A.JPG", folder + "b.jpg", folder + "乗.jpg"};
    EXPECT_EQ(pictures, expected);
    EXPECT_EQ(slides.Index(), 0u);
    char after[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, after);
    EXPECT_EQ(std::string(after), current);

    CSlideShow none;
    none.LoadPictures(medium / "NoSuchMedium");
    EXPECT_TRUE(none.Pictures().empty());
}

TEST_F(SlideShowTest, TheCanvasIsWhiteWithAGreyFrameAndThePictureInItsPlace) {
    AddPicture("tall.jpg", kRed, 40, 80);
    const ScopedWindowDc screen(nullptr);
    const UniqueGdiObject canvas = LoadPictureCanvas(PictureFolder(medium) + "\\tall.jpg", screen.Get());
    ASSERT_TRUE(canvas.Valid());
    EXPECT_EQ(CanvasPixel(canvas.Get(), 0, 100), RGB(192, 192, 192));     // the frame's left side
    EXPECT_EQ(CanvasPixel(canvas.Get(), 1023, 767), RGB(192, 192, 192));  // and its bottom right corner
    EXPECT_EQ(CanvasPixel(canvas.Get(), 100, 100), RGB(255, 255, 255));   // white beside the picture
    EXPECT_EQ(CanvasPixel(canvas.Get(), 900, 700), RGB(255, 255, 255));
    EXPECT_TRUE(Near(CanvasPixel(canvas.Get(), 512, 384), kRed));
    EXPECT_TRUE(Near(CanvasPixel(canvas.Get(), 330, 5), kRed));
    EXPECT_TRUE(Near(CanvasPixel(canvas.Get(), 694, 760), kRed));

    // What cannot be loaded gives no canvas.
    WriteFileBytes(PictureFolder(medium) + "\\text.jpg", "not a picture");
    for (const std::string& path : {PictureFolder(medium) + "\\text.jpg", PictureFolder(medium) + "\\missing.jpg",
                                    PictureFolder(medium) + "\\" + std::string(300, 'x') + ".jpg"})
        EXPECT_FALSE(LoadPictureCanvas(path, screen.Get()).Valid()) << path.size();
}

TEST_F(SlideShowTest, ErasingShowsTheCurrentPictureAndTheShowStartsAgainAfterTheLast) {
    AddPicture("one.jpg", kRed);
    AddPicture("two.jpg", kBlue);
    CSlideShow slides;
    slides.LoadPictures(medium.Path());
    ASSERT_EQ(slides.Pictures().size(), 2u);
    auto colourOf = [&](size_t index) {
        return slides.Pictures()[index].find("one.jpg") != std::string::npos ? kRed : kBlue;
    };
    MessageRecorder window;  // something to invalidate
    const RECT area{0, 0, 256, 192};
    for (size_t expected : {0u, 1u, 0u, 1u}) {
        MemoryCanvas shown(256, 192, kGreen);
        slides.EraseBackground(shown.Dc(), area);
        EXPECT_EQ(slides.Index(), expected);
        EXPECT_TRUE(Near(shown.At(128, 96), colourOf(expected)));
        EXPECT_TRUE(Near(shown.At(5, 5), colourOf(expected)));  // a 3:4 picture covers everything
        slides.Advance(window.Window());
    }

    // A picture that cannot be loaded leaves the area as it was.
    TempFolder damagedMedium;
    MakeFolders(PictureFolder(damagedMedium));
    WriteFileBytes(PictureFolder(damagedMedium) + "\\damaged.jpg", "not a picture");
    CSlideShow damaged;
    damaged.LoadPictures(damagedMedium.Path());
    ASSERT_EQ(damaged.Pictures().size(), 1u);
    MemoryCanvas unchanged(256, 192, kGreen);
    damaged.EraseBackground(unchanged.Dc(), area);
    EXPECT_EQ(unchanged.At(128, 96), kGreen);

    // No pictures at all: the plain background colour.
    CSlideShow empty;
    empty.LoadPictures(medium / "NoSuchMedium");
    MemoryCanvas plain(64, 48, kGreen);
    empty.EraseBackground(plain.Dc(), RECT{0, 0, 64, 48});
    EXPECT_EQ(plain.At(0, 0), RGB(0, 128, 128));
    EXPECT_EQ(plain.At(63, 47), RGB(0, 128, 128));
}

namespace {
CSlideShow* g_timedShow = nullptr;
LRESULT CALLBACK SlideWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == setup::kSlideTimerId && g_timedShow) g_timedShow->Advance(window);
    return DefWindowProcA(window, message, wParam, lParam);
}
}  // namespace

TEST_F(SlideShowTest, TheTimerTurnsThePicturesAtItsIntervalUntilStopped) {
    AddPicture("one.jpg", kRed);
    CSlideShow slides(20);  // an interval short enough for a test
    slides.LoadPictures(medium.Path());
    g_timedShow = &slides;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SlideWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "OrvexSlideTest";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "OrvexSlideTest", "", WS_POPUP, 0, 0, 64, 48, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);

    ASSERT_TRUE(slides.Start(window));
    EXPECT_TRUE(PumpMessagesUntil(5000, [&] { return slides.Index() >= 3; }));
    slides.Stop(window);
    const size_t stopped = slides.Index();
    PumpMessagesFor(200);
    EXPECT_EQ(slides.Index(), stopped);
    DestroyWindow(window);
    g_timedShow = nullptr;
}
