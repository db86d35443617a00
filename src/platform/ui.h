// SPDX-License-Identifier: GPL-3.0-or-later
// The screen-element model: a small retained tree of panels, texts, inputs, toggles, buttons,
// sliders, images, scroll views, lists and grids, independent of any toolkit. Components own
// their elements' behaviour; a renderer (the Qt app or the headless driver) only draws and
// forwards touches. Every property change is observable.
//
// As on the phone's toolkit, setting an input's text, a toggle's state or a slider's value
// from code runs its change handlers when the value actually changes; end-of-edit handlers
// run only for a person's edit (EndEdit). Use the ...WithoutNotify setters to skip handlers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvaro {

enum class ElementKind {
  Panel,
  Text,
  Input,
  Toggle,
  Button,
  Slider,
  Image,
  ScrollView,
  List,
  Grid
};
const char* ElementKindName(ElementKind kind);

struct Vec3 {
  float x = 1, y = 1, z = 1;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

class Element;
using ChangeListener = std::function<void(Element&, const std::string& property)>;

class Element {
 public:
  Element(ElementKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
  virtual ~Element() = default;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;

  ElementKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Element* parent() const { return parent_; }
  const std::vector<Element*>& children() const { return children_; }

  // Moves this element under `parent` (nullptr: top level).
  void SetParent(Element* parent);

  // Own visibility flag, and whether it and every panel above it are visible.
  bool visible() const { return visible_; }
  void SetVisible(bool visible);
  bool VisibleInTree() const;

  // Own interactable flag ("locked" controls are visible and not interactable), and whether
  // touches reach it through every panel above it.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool InteractableInTree() const;

  // What the element shows, as a word the renderer picks its look by ("next", "expense",
  // "otherMonth", ...); empty for the element's plain look. The model holds no colours.
  const std::string& state() const { return state_; }
  void SetState(const std::string& state);

  // Subscribes to property changes; the property name is the key Describe() uses. Both cost
  // constant time whatever the number of listeners (a long list has a renderer's binding per
  // row item on each of its rows' ancestors).
  int Listen(ChangeListener listener);
  void Unlisten(int token);
  size_t listenerCount() const { return slot_of_.size(); }

  // Properties as JSON for renderers and the driver: kind, visible, interactable and the
  // kind's own properties.
  virtual nlohmann::json Describe() const;

 protected:
  void Changed(const std::string& property);
  // Detaches these children in one pass over the children (a list's rows when it is cleared:
  // one by one would be quadratic in the row count).
  void DetachChildren(std::vector<Element*> gone);

 private:
  ElementKind kind_;
  std::string name_;
  Element* parent_ = nullptr;
  std::vector<Element*> children_;
  bool visible_ = true;
  bool interactable_ = true;
  std::string state_;
  // Listeners sit in slots that a removal empties for reuse; a token finds its slot. A slot
  // holds its function by shared pointer so that one running keeps itself alive when it is
  // removed or the slots grow meanwhile.
  struct ListenerSlot {
    int token = 0;  // 0: empty
    std::shared_ptr<ChangeListener> fn;
  };
  int next_token_ = 1;
  std::vector<ListenerSlot> slots_;
  std::vector<size_t> free_slots_;
  std::unordered_map<int, size_t> slot_of_;
};

// A container that can be shown, hidden and animated. Its animator plays named states
// ("Open", "Close", "Minimize", "Maximize"); the renderer draws the animation, the model keeps
// the state's name. Scale, group opacity and the two group switches serve tweened panels.
class Panel : public Element {
 public:
  explicit Panel(std::string name, ElementKind kind = ElementKind::Panel)
      : Element(kind, std::move(name)) {}

  void Play(const std::string& state);
  const std::string& animationState() const { return state_; }
  int animationCount() const { return animation_count_; }

  Vec3 scale() const { return scale_; }
  void SetScale(Vec3 scale);
  float opacity() const { return opacity_; }
  void SetOpacity(float opacity);
  bool blocksTouches() const { return blocks_touches_; }  // takes touches at all
  void SetBlocksTouches(bool takes);
  bool groupInteractable() const { return group_interactable_; }
  void SetGroupInteractable(bool on);

  nlohmann::json Describe() const override;

 private:
  std::string state_;
  int animation_count_ = 0;
  Vec3 scale_;
  float opacity_ = 1;
  bool blocks_touches_ = true;
  bool group_interactable_ = true;
};

class Text : public Element {
 public:
  explicit Text(std::string name) : Element(ElementKind::Text, std::move(name)) {}
  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  nlohmann::json Describe() const override;

 private:
  std::string text_;
};

class Input : public Element {
 public:
  explicit Input(std::string name) : Element(ElementKind::Input, std::move(name)) {}
  const std::string& text() const { return text_; }
  void SetText(const std::string& text);  // runs change handlers when the text differs
  void SetTextWithoutNotify(const std::string& text);
  const std::string& placeholder() const { return placeholder_; }
  void SetPlaceholder(const std::string& text);

  void OnChanged(std::function<void(const std::string&)> handler);
  void OnEndEdit(std::function<void(const std::string&)> handler);
  // A person finished editing (focus left or Enter).
  void EndEdit();
  nlohmann::json Describe() const override;

 private:
  std::string text_;
  std::string placeholder_;
  std::vector<std::function<void(const std::string&)>> on_changed_;
  std::vector<std::function<void(const std::string&)>> on_end_edit_;
};

class Toggle : public Element {
 public:
  explicit Toggle(std::string name) : Element(ElementKind::Toggle, std::move(name)) {}
  bool isOn() const { return on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnChanged(std::function<void(bool)> handler);
  nlohmann::json Describe() const override;

 private:
  bool on_ = false;
  std::vector<std::function<void(bool)>> on_changed_;
};

class Button : public Element {
 public:
  explicit Button(std::string name) : Element(ElementKind::Button, std::move(name)) {}
  void OnClick(std::function<void()> handler);
  void Click();  // runs the handlers; the caller checks visibility and interactability
  // A caption some buttons carry (a page tab, a row's label).
  const std::string& text() const { return text_; }
  void SetText(const std::string& text);
  nlohmann::json Describe() const override;

 private:
  std::string text_;
  std::vector<std::function<void()>> on_click_;
};

class Slider : public Element {
 public:
  explicit Slider(std::string name) : Element(ElementKind::Slider, std::move(name)) {}
  float value() const { return value_; }
  void SetValue(float value);  // clamped to the range; change handlers run when it changes
  void SetValueWithoutNotify(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max, bool wholeNumbers = false);
  void OnChanged(std::function<void(float)> handler);
  nlohmann::json Describe() const override;

 private:
  float Clamp(float v) const;
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  std::vector<std::function<void(float)>> on_changed_;
};

// A picture: either a file path or encoded bytes (PNG/JPEG), plus a size.
class Image : public Element {
 public:
  explicit Image(std::string name) : Element(ElementKind::Image, std::move(name)) {}
  const std::string& picture() const { return picture_; }  // file path or "" for none
  void SetPicture(const std::string& path);
  const std::vector<unsigned char>& pictureBytes() const { return bytes_; }
  void SetPictureBytes(std::vector<unsigned char> bytes);  // encoded image
  int pictureVersion() const { return version_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void SetSize(float width, float height);
  nlohmann::json Describe() const override;

 private:
  std::string picture_;
  std::vector<unsigned char> bytes_;
  int version_ = 0;
  float width_ = 0;
  float height_ = 0;
};

// A scroll view's normalised vertical position: 1 at the top, 0 at the bottom.
class ScrollView : public Panel {
 public:
  explicit ScrollView(std::string name) : Panel(std::move(name), ElementKind::ScrollView) {}
  float position() const { return position_; }
  void SetPosition(float position);
  nlohmann::json Describe() const override;

 private:
  float position_ = 1;
};

// One row of a list: a panel with named elements inside, made from a row type.
class Row : public Panel {
 public:
  Row(std::string type, int index) : Panel(std::to_string(index)), type_(std::move(type)) {}
  const std::string& type() const { return type_; }

  template <typename T>
  T& Add(const std::string& name) {
    auto element = std::make_unique<T>(name);
    T& ref = *element;
    ref.SetParent(this);
    items_[name] = std::move(element);
    Changed("items");
    return ref;
  }
  Element* Find(const std::string& name) const;
  template <typename T>
  T* Get(const std::string& name) const {
    return dynamic_cast<T*>(Find(name));
  }
  const std::map<std::string, std::unique_ptr<Element>>& items() const { return items_; }
  nlohmann::json Describe() const override;

 private:
  std::string type_;
  std::map<std::string, std::unique_ptr<Element>> items_;
};

// What happened to a list's rows, for a renderer that keeps a view of them: rows
// [first, first + count) are about to be inserted or removed (the rows are as they were), or
// have been; "Moved" says that rows from `first` on now stand at other indices (after a
// removal before them), so what their paths name has changed.
struct RowsChange {
  enum Kind { AboutToInsert, Inserted, AboutToRemove, Removed, Moved };
  Kind kind;
  size_t first;
  size_t count;
};
using RowsListener = std::function<void(const RowsChange&)>;

// A list container whose rows are made from row types ("TripRow", "MonthCard", …), or a grid
// with a fixed number of columns (kind Grid). Besides the "rows" property change, it reports
// each insertion and removal of rows to its rows' listeners.
class ListContainer : public Panel {
 public:
  explicit ListContainer(std::string name, ElementKind kind = ElementKind::List)
      : Panel(std::move(name), kind) {}
  Row& AddRow(const std::string& type);
  void Clear();
  void RemoveRow(size_t index);
  int ListenRows(RowsListener listener);
  void UnlistenRows(int token);
  size_t size() const { return rows_.size(); }
  Row& row(size_t index) const { return *rows_.at(index); }
  int columns() const { return columns_; }
  void SetColumns(int columns);
  nlohmann::json Describe() const override;

 private:
  void Report(RowsChange::Kind kind, size_t first, size_t count);

  std::vector<std::unique_ptr<Row>> rows_;
  int columns_ = 1;
  int next_rows_token_ = 1;
  std::vector<std::pair<int, RowsListener>> rows_listeners_;  // a renderer's few views
};

// Every element by its path "Component.ElementName"; rows as "Component.List[3].Item".
class UiRegistry {
 public:
  // Adds `component.name`. `owner` is the class that creates and handles it when that is not
  // the component the path names (records' elements that live under "Trips.").
  template <typename T>
  T& Add(const std::string& component, const std::string& name, Element* parent = nullptr,
         const char* owner = nullptr) {
    auto element = std::make_unique<T>(name);
    T& ref = *element;
    if (parent) ref.SetParent(parent);
    Insert(component + "." + name, std::move(element), owner ? owner : component);
    return ref;
  }

  // The element at this path when one exists (it must be of kind T), otherwise a new one:
  // for elements that two classes of one component both reach, whichever is built first
  // creates it and is its owner.
  template <typename T>
  T& Ensure(const std::string& component, const std::string& name, Element* parent = nullptr,
            const char* owner = nullptr) {
    if (Element* existing = Find(component + "." + name)) {
      if (T* typed = dynamic_cast<T*>(existing)) return *typed;
      throw std::logic_error("screen element " + component + "." + name + " has another kind");
    }
    return Add<T>(component, name, parent, owner);
  }

  // The class that created the element at this path (a list row's is its list's); empty for
  // a path that names nothing.
  std::string OwnerOf(const std::string& path) const;

  Element* Find(const std::string& path) const;
  template <typename T>
  T* Get(const std::string& path) const {
    return dynamic_cast<T*>(Find(path));
  }
  // Top-level paths in the order they were added.
  const std::vector<std::string>& paths() const { return order_; }

  // Every element with its path, rows included, as the driver's dump lists them.
  void ForEach(const std::function<void(const std::string& path, Element&)>& fn) const;

 private:
  void Insert(const std::string& path, std::unique_ptr<Element> element, std::string owner);
  std::map<std::string, std::unique_ptr<Element>> elements_;
  std::map<std::string, std::string> owners_;
  std::vector<std::string> order_;
};

}  // namespace kelvaro
