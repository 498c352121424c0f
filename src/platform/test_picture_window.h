#pragma once
// The main window while the game's own start-up does not exist yet: shows the data set's test
// picture centred on black and marks clicks on it (left red, right blue), so a run can be checked.
#include "platform/core/surface.h"
#include "platform/core/window.h"

namespace platform {

class TestPictureWindow final : public Window {
public:
    static constexpr const char* picture_path = "C:\\ZARNOVEK\\test.zbf";
    static constexpr int mark_size = 5;

    int OnCreate() override;
    void OnPaint() override;
    void OnClose() override;  // the end of the program
    void OnLButtonDown(uint32_t flags, Point point) override;
    void OnRButtonDown(uint32_t flags, Point point) override;

private:
    void mark(Point client_point, uint8_t index);
    Point picture_origin() const;

    Surface picture_;
};

}  // namespace platform
