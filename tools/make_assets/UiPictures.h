#pragma once

#include "Canvas.h"
#include "PictureTable.h"

#include <span>

namespace assetgen {

// The pictures of the HUD, the panels and the loading screen, under Images/UI/. This table is
// the one list of them; pictures meant to be tinted are drawn in white.
[[nodiscard]] std::span<const PictureEntry> uiPictures();

namespace ui {
// Frames, bars and controls.
void barFrame(Canvas& c);
void barFill(Canvas& c);
void loadingBarFrame(Canvas& c);
void loadingBarFill(Canvas& c);
void button(Canvas& c);
void panel(Canvas& c);
void arrowLeft(Canvas& c);
void arrowRight(Canvas& c);
void close(Canvas& c);
void badge(Canvas& c);
void joystickBase(Canvas& c);
void joystickKnob(Canvas& c);
void foodFrame(Canvas& c);
void foodFrameShop(Canvas& c);
// Need icons.
void iconPlay(Canvas& c);
void iconFood(Canvas& c);
void iconWash(Canvas& c);
void iconSleep(Canvas& c);
void iconFitness(Canvas& c);
// Symbols on buttons and panels.
void coin(Canvas& c);
void starFull(Canvas& c);
void starEmpty(Canvas& c);
void lock(Canvas& c);
void tick(Canvas& c);
void lightOn(Canvas& c);
void lightOff(Canvas& c);
void guide(Canvas& c);
void quest(Canvas& c);
void playAd(Canvas& c);
void water(Canvas& c);
void soap(Canvas& c);
void toilet(Canvas& c);
void soapBubble(Canvas& c);
void micOn(Canvas& c);
void micOff(Canvas& c);
void soundOn(Canvas& c);
void soundOff(Canvas& c);
void shop(Canvas& c);
void dance(Canvas& c);
void lift(Canvas& c);
void weight(Canvas& c);
// Faces of the two skins, the mini-game buttons, and the loading screen's art.
void facePug(Canvas& c);
void faceShiba(Canvas& c);
void gameFlappy(Canvas& c);
void gameJump(Canvas& c);
void gameRun(Canvas& c);
void gameTrain(Canvas& c);
void gameHide(Canvas& c);
void logo(Canvas& c);
void backgroundLoading(Canvas& c);
} // namespace ui

} // namespace assetgen
