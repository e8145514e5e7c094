#pragma once
// Widgets: one include for scene builders and game code.
//
//   Canvas         the root of a widget tree; 1080x1920 reference units scaled to fit the screen
//   RectTransform  a widget's rect inside its parent's (anchors, pivot, position, size)
//   CanvasGroup    fade, interactability and pointer blocking for a subtree
//   Image, Text    drawn widgets (Graphic: colour, raycastTarget)
//   Button         onClick on press and release over the same interactable button
//   Slider         a value in a range, dragged along its rect
//   EventSystem    routes the pointer; isPointerOverUI()
//   UiHelpers      screen centre of an object, reference-to-screen pixels

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiHelpers.h"
#include "platform/ui/WidgetWalker.h"
