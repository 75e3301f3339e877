#pragma once
// The widget kit's types, declared without their definitions: a header that
// only holds references to widgets includes this, and its .cpp includes the
// widgets it uses (button.h, image.h, label.h, widgets.h).

namespace ui {

struct ButtonStyle;
struct ShapeStyle;
class Animator;
class Button;
class Gradient;
class Image;
class Label;
class LayoutGroup;
class Particles;
class ScrollView;
class Slider;
class SpotlightMask;
class TextField;
class Toggle;

}  // namespace ui
