/*
 * Lists the interface pictures to be made, pairing each output name and pixel size with the
 * function that draws it. The table is fixed at compile time and calls nothing itself; uiPictures
 * hands it out as a view, and whoever walks that view supplies the canvas. Adding a picture takes
 * a drawing function visible through the headers and one row here.
 */
#include "UiPictures.h"

#include "AppIcon.h"
#include "UiGym.h"

#include <array>

namespace assetgen {
namespace {

// A row holds the name without a file extension, the width, the height and the drawing function.
// The array's length and type are deduced from the rows, so no count needs updating, but every row
// must spell out PictureEntry. The icon functions draw in a design width of 256 whatever the size
// given here: at 192 pixels a design unit is 0.75 of a pixel, and at 128 it is half, so thin lines
// suffer first when a size is reduced. Their layouts are square, so width and height should stay
// equal.
constexpr std::array kUi{
    // Need bars: the frame (border and trough) and a white fill to tint, the same size, so
    // that both sit in one rectangle.
    PictureEntry{"Images/UI/bar_frame", 512, 96, ui::barFrame},
    PictureEntry{"Images/UI/bar_fill", 512, 96, ui::barFill},
    PictureEntry{"Images/UI/loading_bar_frame", 800, 80, ui::loadingBarFrame},
    PictureEntry{"Images/UI/loading_bar_fill", 800, 80, ui::loadingBarFill},
    PictureEntry{"Images/UI/button", 256, 128, ui::button},
    PictureEntry{"Images/UI/panel", 512, 512, ui::panel},
    PictureEntry{"Images/UI/arrow_left", 128, 128, ui::arrowLeft},
    PictureEntry{"Images/UI/arrow_right", 128, 128, ui::arrowRight},
    PictureEntry{"Images/UI/close", 128, 128, ui::close},
    PictureEntry{"Images/UI/badge", 64, 64, ui::badge},
    PictureEntry{"Images/UI/joystick_base", 320, 320, ui::joystickBase},
    PictureEntry{"Images/UI/joystick_knob", 160, 160, ui::joystickKnob},
    // The feeding room's frame: with a food, and as the shop prompt when nothing is left.
    PictureEntry{"Images/UI/food_frame", 320, 320, ui::foodFrame},
    PictureEntry{"Images/UI/food_frame_shop", 320, 320, ui::foodFrameShop},
    PictureEntry{"Images/UI/icon_play", 192, 192, ui::iconPlay},
    PictureEntry{"Images/UI/icon_food", 192, 192, ui::iconFood},
    PictureEntry{"Images/UI/icon_wash", 192, 192, ui::iconWash},
    PictureEntry{"Images/UI/icon_sleep", 192, 192, ui::iconSleep},
    PictureEntry{"Images/UI/icon_fitness", 192, 192, ui::iconFitness},
    PictureEntry{"Images/UI/coin", 128, 128, ui::coin},
    PictureEntry{"Images/UI/star_full", 128, 128, ui::starFull},
    PictureEntry{"Images/UI/star_empty", 128, 128, ui::starEmpty},
    PictureEntry{"Images/UI/lock", 128, 128, ui::lock},
    PictureEntry{"Images/UI/tick", 128, 128, ui::tick},
    // The sleep room's switch, showing what a press brings: the morning while the pet sleeps,
    // the night while it is awake.
    PictureEntry{"Images/UI/light_on", 192, 192, ui::lightOn},
    PictureEntry{"Images/UI/light_off", 192, 192, ui::lightOff},
    PictureEntry{"Images/UI/guide", 192, 192, ui::guide},
    PictureEntry{"Images/UI/quest", 192, 192, ui::quest},
    PictureEntry{"Images/UI/play_ad", 192, 192, ui::playAd},
    PictureEntry{"Images/UI/water", 192, 192, ui::water},
    PictureEntry{"Images/UI/soap", 192, 192, ui::soap},
    PictureEntry{"Images/UI/toilet", 192, 192, ui::toilet},
    PictureEntry{"Images/UI/soap_bubble", 128, 128, ui::soapBubble},
    PictureEntry{"Images/UI/mic_on", 192, 192, ui::micOn},
    PictureEntry{"Images/UI/mic_off", 192, 192, ui::micOff},
    PictureEntry{"Images/UI/sound_on", 192, 192, ui::soundOn},
    PictureEntry{"Images/UI/sound_off", 192, 192, ui::soundOff},
    PictureEntry{"Images/UI/shop", 192, 192, ui::shop},
    PictureEntry{"Images/UI/dance", 192, 192, ui::dance},
    PictureEntry{"Images/UI/lift", 192, 192, ui::lift},
    PictureEntry{"Images/UI/weight", 192, 192, ui::weight},
    PictureEntry{"Images/UI/dance_spin", 192, 192, ui::danceSpin},
    PictureEntry{"Images/UI/dance_hop", 192, 192, ui::danceHop},
    PictureEntry{"Images/UI/dance_disco", 192, 192, ui::danceDisco},
    PictureEntry{"Images/UI/face_pug", 256, 256, ui::facePug},
    PictureEntry{"Images/UI/face_shiba", 256, 256, ui::faceShiba},
    PictureEntry{"Images/UI/game_flappy", 256, 256, ui::gameFlappy},
    PictureEntry{"Images/UI/game_jump", 256, 256, ui::gameJump},
    PictureEntry{"Images/UI/game_run", 256, 256, ui::gameRun},
    PictureEntry{"Images/UI/game_train", 256, 256, ui::gameTrain},
    PictureEntry{"Images/UI/game_hide", 256, 256, ui::gameHide},
    PictureEntry{"Images/UI/logo", 1024, 448, ui::logo},
    PictureEntry{"Images/UI/background_loading", 540, 960, ui::backgroundLoading},
    // The window's icon.
    PictureEntry{"Images/UI/app_icon", 256, 256, appIcon},
};

} // namespace

// The span copies no rows. It stays valid for the whole run because the table has static storage,
// and its entries are read-only to the caller.
std::span<const PictureEntry> uiPictures() { return kUi; }

} // namespace assetgen
