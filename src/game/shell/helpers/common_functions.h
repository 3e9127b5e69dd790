#pragma once

#include "game/prelude.h"
#include "game/ui/effects/stencil.h"

namespace engine {
class Texture;
}

namespace platform {
class DateTime;
}

// Small helpers that belong to nobody in particular. Angles are in degrees.
namespace game::shell::CommonFunctions {

// ---- Texts

// What a timer shows: "00:07", "5m 07s", "1h 02m", "1d 1h". Parts of a second are cut off; a negative or endless time
// reads "00:00". There is only one format.
std::string TimeString(double seconds, bool isShortFormat = false);
// Turns the highlight markup, "<cp>" and "</cp>" in either case, into colour tags.
std::string BuildTextWithColorTags(std::string_view text);
Color GetColorByTag(std::string_view tag);
// 1234567 as "1.234.567", or with any other separator.
std::string GetCountStringDividedByDot(int count, std::string_view separator);
int GetSubstringsCountInTheString(std::string_view text, std::string_view part);
// For one value inside a web or mail address.
std::string EscapeURL(std::string_view text);
// Takes a comma for a decimal point. Gives false and 0 for anything but a number, or one beyond a float's range.
bool TryParseFloat(std::string_view text, float& value);

struct Price {
  float amount = 0;
  // The letters that follow the amount, if any.
  std::string currency;
};
// Reads a price as an app store writes it: "4,99 EUR", "$1,234.56", "1.490 KWD". A point or comma before exactly
// three digits groups thousands, unless the label names a currency of three decimals.
Price ParsePrice(std::string_view text);

// ---- Numbers

int GCD(int a, int b);
// Throws std::invalid_argument for an empty list.
int GCD(const std::vector<int>& numbers);
// Negative numbers go towards zero.
int RoundToNearestFive(int number);
// To one decimal place.
float SecondsToHours(float seconds);
float CalculateProgress(int current, int need);
float ConvertPixelsToDp(float pixels);
float ConvertDpToPixel(float dp);

// ---- Angles and circles

// The point at that distance from `a`, the angle counted anticlockwise from the x axis.
Vec2 CalculatePointB(Vec2 a, float length, float angle);
// The same, with the angle counted clockwise from the y axis.
Vec2 GetPosition(Vec2 start, float degrees, float dist);
// The shortest turn, with its sign.
float GetDeltaAngle(float from, float to);
// The turn in the rising and in the falling direction.
float GetIncAngle(float from, float to);
float GetDecAngle(float from, float to);
float ClampRotAngle(float angle);

struct PointOnCircle {
  Vec2 point;
  float angle = 0;
};
// Points spread clockwise from `start` (0 is on the left) over the circle less the gap between `start` and `end`.
std::vector<PointOnCircle> GetPointsAndAngleOnCircle(Vec2 center, float radius, float start, float end, int count);
std::vector<Vec2> GetPointsOnCircle(Vec2 center, float radius, float start, float end, int count);

// ---- Fly paths, for Tween::MoveAlong and Tween::MoveLocalAlong

// An arc as start, two control points and end. With the usual divider of -2 the control points are the middle of the
// straight line, pushed `curveProcentsFromLength` of its length sideways: to the left of the flight for an angle of
// -90, to the right for 90.
std::vector<Vec2> BuildFlyCurve(Vec2 start, Vec2 end, float curveAngle, float curveProcentsFromLength,
                                float centerPointDivider = -2);
// The same for points in `localSpace`, with the control points kept `padding` inside the screen.
std::vector<Vec2> BuildFlyCurveWithControlPointsShiftedToScreenCenter(Vec2 start, Vec2 end, float curveAngle,
                                                                      float curveProcentsFromLength,
                                                                      Ref<SceneObject> localSpace, float padding,
                                                                      float centerPointDivider = -2);
std::vector<Vec2> BuildFlyCurveInVisibleScreen(Vec2 start, Vec2 end, float curveAngle, float curveProcentsFromLength,
                                               Ref<SceneObject> localSpace, float padding,
                                               float centerPointDivider = -2);
void ShiftCurveControlPointsToScreenCenterIfOutOfScreen(std::vector<Vec2>& curve, Ref<SceneObject> localSpace,
                                                        float padding);
void ClampCurveControlPointsToVisibleScreen(std::vector<Vec2>& curve, Ref<SceneObject> localSpace, float padding);
// False without a space, or when it is scaled to nothing.
bool TryGetVisibleScreenRectInLocalSpace(Ref<SceneObject> localSpace, Rect& rect);
// Along the straight lines between the points.
float GetLenghtCurve(const std::vector<Vec2>& points);

// ---- The pointer

// The one board item that counts as pressed. The first to be selected stays so until it is itself unselected.
void SelectItem(Ref<SceneObject> item);
void UnselectItem(Ref<SceneObject> item);
Ref<SceneObject> GetSelectItem();

// Whether the last press was on a button that does not carry the tag "skip_check".
bool IsTouchOverButton();
int GetTouchCount();
// From the screen's bottom left corner; zero without a touch.
Vec2 GetPositionTouch();
// Takes the rectangle to be centred on its pivot.
bool CheckMouseOverRect(Ref<SceneObject> rect);

// ---- Views

// The scale at which the object covers the container.
Vec2 GetMaxScaleForObjectBeingMoved(Ref<SceneObject> container, Ref<SceneObject> object);
// Where the pivot lies, from the middle of the object's rectangle.
Vec2 GetCenterPositionForObjectBeingMoved(Ref<SceneObject> object);

using ui::StencilComparison;

// These two tie the graphics below a person's root to the mask of that number.
void SetStencilIDPerson(Ref<SceneObject> person, int id);
void SetStencilComparisonPerson(Ref<SceneObject> person, StencilComparison comparison);
// Fades the whole figure.
void SetGlobalAlpha(Ref<SceneObject> person, float alpha);

// Sets or fades the outlines and shadows of the active labels in the subtree.
void SetAlphaForTextEffects(Ref<SceneObject> root, float alpha, bool smoothly, float time = 0, float delay = 0);

// Decodes a picture file of the asset store, named with its ending. Null when it cannot be read.
std::shared_ptr<Texture> LoadSpriteFromBytes(std::string_view fileName, bool haveAlpha);

// ---- The maker's web site, in the player's language

void OpenPrivacyPolicy();
void OpenTermsOfServer();

// ---- Aids for debugging

platform::DateTime StartTime();
// Both log the time that has passed since `StartTime`.
void EndTime(platform::DateTime start, std::string_view message);
void CalculateWorkingTime(platform::DateTime start, std::string_view label);
// A coloured square at the world's origin.
Ref<SceneObject> CreatePoint(Ref<SceneObject> parent, Color color, float size, std::string name);

}  // namespace game::shell::CommonFunctions
