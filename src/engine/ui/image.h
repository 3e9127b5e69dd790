#pragma once

#include "engine/core/named_enum.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Sliced keeps the sprite's border at its size and stretches the rest; Filled shows a share of the sprite.
NAMED_ENUM(ImageType, Simple, Sliced, Filled);

// Where a filled image starts. The first four grow from that side; Radial sweeps around the middle.
NAMED_ENUM(FillMethod, Left, Right, Bottom, Top, Radial);

// Draws a sprite over its object's rectangle, or a plain rectangle of its colour when it has none.
class Image : public Graphic {
 public:
  static void Describe(Fields<Image>& fields);

  Ref<Sprite> GetSprite() const { return _sprite; }
  void SetSprite(Ref<Sprite> sprite);

  ImageType Type() const { return _type; }
  void SetType(ImageType type);
  void SetPreserveAspect(bool value);

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1
  void SetFillMethod(FillMethod method);

  // Gives the object the size of the sprite.
  void SetNativeSize();

  bool IsPlainRectangle() const override { return !_sprite && _type != ImageType::Filled; }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  Rect DrawnRect() const;
  void AddSliced(Mesh& mesh) const;
  void AddStraightFill(Mesh& mesh) const;
  void AddRadialFill(Mesh& mesh) const;

  Ref<Sprite> _sprite;
  ImageType _type = ImageType::Simple;
  bool _preserveAspect = false;
  float _borderScale = 1;
  FillMethod _fillMethod = FillMethod::Left;
  float _fillAmount = 1;
  float _fillStartAngle = 0;  // degrees clockwise from the top
  bool _fillClockwise = true;
};

}  // namespace engine
