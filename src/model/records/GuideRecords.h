#pragma once

#include "model/records/FieldTypes.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// A step of the tutorial. Places are in design pixels, colours 0xRRGGBB.
struct GuideStepInfoData {
    S32 maskColorInt = 0;
    S16 maskAlpha; ///< percent
    Str guideText;
    S16 textPosX;
    S16 textPosY;
    S16 textMode; ///< 1 types the words out, 2 hides the text box

    // A highlight is drawn when its width, height and thickness are above 0.
    S16 highlite1PosX;
    S16 highlite1PosY;
    S16 highlite1Width;
    S16 highlite1Height;
    S32 highlite1BorderColor = 0;
    S16 highlite1BorderThickness;
    S16 highlite2PosX;
    S16 highlite2PosY;
    S16 highlite2Width;
    S16 highlite2Height;
    S32 highlite2BorderColor = 0;
    S16 highlite2BorderThickness;
    S16 highlite3PosX;
    S16 highlite3PosY;
    S16 highlite3Width;
    S16 highlite3Height;
    S32 highlite3BorderColor = 0;
    S16 highlite3BorderThickness;
    S16 highlite4PosX;
    S16 highlite4PosY;
    S16 highlite4Width;
    S16 highlite4Height;
    S32 highlite4BorderColor = 0;
    S16 highlite4BorderThickness;
    S16 highlite5PosX;
    S16 highlite5PosY;
    S16 highlite5Width;
    S16 highlite5Height;
    S32 highlite5BorderColor = 0;
    S16 highlite5BorderThickness;

    // An arrow is shown when both coordinates are above 0. Angles are in degrees.
    S16 arrow1PosX;
    S16 arrow1PosY;
    S16 arrow1Angle;
    S16 arrow2PosX;
    S16 arrow2PosY;
    S16 arrow2Angle;
    S16 arrow3PosX;
    S16 arrow3PosY;
    S16 arrow3Angle;

    // A tap, double tap or drag counts inside this rectangle.
    S16 operationalPosX;
    S16 operationalPosY;
    S16 operationalWidth;
    S16 operationalHeight;
    S32 operationalBorderColor = 0;
    S16 operationalBorderThickness;

    Str event;       ///< "mouse_click", "mouse_double_click" or "mouse_drag x,y,w,h x,y,w,h"
    Str controlName; ///< if not empty, only a tap on the control of this name counts
    Str movie;
    S32 autoCommit = 0; ///< 1: the step completes by itself
};

/// A notice of the scrolling strip.
struct GameNoticeInfo {
    S32 noticeId = 0;
    Str content;
    S32 color = 0; ///< 0xFF80FF marks a system notice, which plays first
    S16 speed;     ///< pixels per second
};

} // namespace brisko
