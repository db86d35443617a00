// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvaro {

using nlohmann::json;

// Keeps an observable tree of screen elements, the lists that hold rows of them, and a registry
// that finds them by path. A setter stores its value and calls Changed, which walks the listeners;
// inputs, toggles and sliders then run their own change handlers. Parent and child links are plain
// pointers without ownership: the registry, a row's items or a list's rows own the elements, so a
// row is unlinked from its list before it is destroyed. The effect of the panels above an element
// is worked out on demand, not copied down.
const char* ElementKindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Panel:
      return "panel";
    case ElementKind::Text:
      return "text";
    case ElementKind::Input:
      return "input";
    case ElementKind::Toggle:
      return "toggle";
    case ElementKind::Button:
      return "button";
    case ElementKind::Slider:
      return "slider";
    case ElementKind::Image:
      return "image";
    case ElementKind::ScrollView:
      return "scroll";
    case ElementKind::List:
      return "list";
    case ElementKind::Grid:
      return "grid";
  }
  return "panel";
}

// --- Element ---

void Element::SetParent(Element* parent) {
  // The old parent must drop its pointer before parent_ is overwritten, or the element would stay
  // listed under both. Passing the current parent again moves the element to the end of its
  // children.
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void Element::DetachChildren(std::vector<Element*> gone) {
  // Sorted so that the erase below can look up each child by binary search. Elements whose parent
  // is another one are left alone.
  std::sort(gone.begin(), gone.end());
  for (Element* child : gone)
    if (child->parent_ == this) child->parent_ = nullptr;
  std::erase_if(children_, [&](Element* child) {
    return std::binary_search(gone.begin(), gone.end(), child);
  });
}

void Element::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed("visible");
}

// Hiding a panel leaves the flags below it untouched, so a child may have visible_ true while this
// returns false.
bool Element::VisibleInTree() const {
  for (const Element* e = this; e; e = e->parent_)
    if (!e->visible_) return false;
  return true;
}

void Element::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  Changed("interactable");
}

// Counts this element's own flag and the group switches of the panels above it. A parent's own
// interactable_ flag is not consulted, and a panel's group switches do not affect the panel
// itself.
bool Element::InteractableInTree() const {
  if (!interactable_) return false;
  for (const Element* e = parent_; e; e = e->parent_) {
    if (auto* panel = dynamic_cast<const Panel*>(e)) {
      if (!panel->blocksTouches() || !panel->groupInteractable()) return false;
    }
  }
  return true;
}

// Tokens rise from 1 and are not reused, but slots are, and listeners are called in slot order:
// after tokens 1, 2 and 3, removing 1 and listening again puts token 4 in slot 0, where it is
// called first.
int Element::Listen(ChangeListener listener) {
  const int token = next_token_++;
  size_t slot = slots_.size();
  if (free_slots_.empty()) {
    slots_.emplace_back();
  } else {
    slot = free_slots_.back();
    free_slots_.pop_back();
  }
  slots_[slot] = {token, std::make_shared<ChangeListener>(std::move(listener))};
  slot_of_.emplace(token, slot);
  return token;
}

void Element::Unlisten(int token) {
  const auto it = slot_of_.find(token);
  if (it == slot_of_.end()) return;
  // The slot is emptied, not erased, so the positions in slot_of_ and a walk in progress in
  // Changed stay valid.
  slots_[it->second] = {};
  free_slots_.push_back(it->second);
  slot_of_.erase(it);
}

void Element::Changed(const std::string& property) {
  // Listeners may come and go while we notify: those removed meanwhile are not called, nor
  // those added meanwhile (newer tokens), even in a reused slot.
  const int newest = next_token_ - 1;
  const size_t count = slots_.size();
  for (size_t i = 0; i < count && i < slots_.size(); ++i) {
    // With next_token_ at 9, newest is 8: a listener that takes a freed slot during this walk gets
    // token 9 and waits for the next change.
    if (slots_[i].token == 0 || slots_[i].token > newest) continue;
    const std::shared_ptr<ChangeListener> fn = slots_[i].fn;
    (*fn)(*this, property);
  }
}

void Element::SetState(const std::string& state) {
  if (state_ == state) return;
  state_ = state;
  Changed("state");
}

// The visible and interactable values include the ancestors, so they can change without a Changed
// call on this element; only the panel that was switched reports it.
json Element::Describe() const {
  return {{"kind", ElementKindName(kind_)},
          {"visible", VisibleInTree()},
          {"interactable", InteractableInTree()},
          {"state", state_}};
}

// --- Panel ---

void Panel::Play(const std::string& state) {
  // Panel's own state_, separate from Element's, which SetState writes and Describe lists as
  // "state". There is no equality check, so playing the same name twice counts as two plays.
  state_ = state;
  ++animation_count_;
  Changed("animation");
}

void Panel::SetScale(Vec3 scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  Changed("scale");
}

void Panel::SetOpacity(float opacity) {
  if (opacity_ == opacity) return;
  opacity_ = opacity;
  Changed("opacity");
}

void Panel::SetBlocksTouches(bool takes) {
  if (blocks_touches_ == takes) return;
  blocks_touches_ = takes;
  Changed("blocksTouches");
}

void Panel::SetGroupInteractable(bool on) {
  if (group_interactable_ == on) return;
  group_interactable_ = on;
  Changed("groupInteractable");
}

json Panel::Describe() const {
  json j = Element::Describe();
  j["animation"] = state_;
  j["scale"] = {scale_.x, scale_.y, scale_.z};
  j["opacity"] = opacity_;
  j["blocksTouches"] = blocks_touches_;
  return j;
}

// --- Text ---

void Text::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed("text");
}

json Text::Describe() const {
  json j = Element::Describe();
  j["text"] = text_;
  return j;
}

// --- Input ---

void Input::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed("text");
  // Handlers run from a copy because one may register another, which could invalidate the loop.
  // Each call reads text_ afresh, so if a handler sets a new text, those after it receive the
  // newer one.
  auto handlers = on_changed_;
  for (auto& fn : handlers) fn(text_);
}

// Skips only the on_changed_ handlers; property listeners are still told, so whatever draws the
// input can follow.
void Input::SetTextWithoutNotify(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed("text");
}

void Input::SetPlaceholder(const std::string& text) {
  if (placeholder_ == text) return;
  placeholder_ = text;
  Changed("placeholder");
}

void Input::OnChanged(std::function<void(const std::string&)> handler) {
  on_changed_.push_back(std::move(handler));
}

void Input::OnEndEdit(std::function<void(const std::string&)> handler) {
  on_end_edit_.push_back(std::move(handler));
}

void Input::EndEdit() {
  auto handlers = on_end_edit_;
  for (auto& fn : handlers) fn(text_);
}

json Input::Describe() const {
  json j = Element::Describe();
  j["text"] = text_;
  j["placeholder"] = placeholder_;
  return j;
}

// --- Toggle ---

void Toggle::SetIsOn(bool on) {
  if (on_ == on) return;
  on_ = on;
  Changed("isOn");
  auto handlers = on_changed_;
  for (auto& fn : handlers) fn(on_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  if (on_ == on) return;
  on_ = on;
  Changed("isOn");
}

void Toggle::OnChanged(std::function<void(bool)> handler) {
  on_changed_.push_back(std::move(handler));
}

json Toggle::Describe() const {
  json j = Element::Describe();
  j["isOn"] = on_;
  return j;
}

// --- Button ---

void Button::OnClick(std::function<void()> handler) {
  on_click_.push_back(std::move(handler));
}

void Button::Click() {
  auto handlers = on_click_;
  for (auto& fn : handlers) fn();
}

void Button::SetText(const std::string& text) {
  if (text_ == text) return;
  text_ = text;
  Changed("text");
}

json Button::Describe() const {
  json j = Element::Describe();
  if (!text_.empty()) j["text"] = text_;
  return j;
}

// --- Slider ---

float Slider::Clamp(float v) const {
  // std::clamp needs min_ not above max_, so SetRange must be given an ordered range. Rounding
  // takes halves away from zero: 2.5 in a whole-number range of 0 to 10 becomes 3.
  v = std::clamp(v, min_, max_);
  return whole_ ? std::round(v) : v;
}

void Slider::SetValue(float value) {
  // Clamped before the comparison: in a range of 0 to 10, asking for 15 when the value is already
  // 10 changes nothing.
  value = Clamp(value);
  if (value_ == value) return;
  value_ = value;
  Changed("value");
  auto handlers = on_changed_;
  for (auto& fn : handlers) fn(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value = Clamp(value);
  if (value_ == value) return;
  value_ = value;
  Changed("value");
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
  min_ = min;
  max_ = max;
  whole_ = wholeNumbers;
  // The new limits must be stored before this call, which refits the old value: 8 under a new
  // range of 0 to 5 becomes 5, without running change handlers.
  SetValueWithoutNotify(value_);
  Changed("range");
}

void Slider::OnChanged(std::function<void(float)> handler) {
  on_changed_.push_back(std::move(handler));
}

json Slider::Describe() const {
  json j = Element::Describe();
  j["value"] = value_;
  j["min"] = min_;
  j["max"] = max_;
  return j;
}

// --- Image ---

void Image::SetPicture(const std::string& path) {
  // A path and bytes exclude each other, so setting one empties the other. version_ rises on each
  // call, even for the same path.
  picture_ = path;
  bytes_.clear();
  ++version_;
  Changed("picture");
}

void Image::SetPictureBytes(std::vector<unsigned char> bytes) {
  picture_.clear();
  bytes_ = std::move(bytes);
  ++version_;
  Changed("picture");
}

void Image::SetSize(float width, float height) {
  if (width_ == width && height_ == height) return;
  width_ = width;
  height_ = height;
  Changed("size");
}

json Image::Describe() const {
  json j = Element::Describe();
  j["picture"] = picture_;
  j["hasPicture"] = !picture_.empty() || !bytes_.empty();
  j["width"] = width_;
  j["height"] = height_;
  return j;
}

// --- ScrollView ---

void ScrollView::SetPosition(float position) {
  position = std::clamp(position, 0.0f, 1.0f);
  if (position_ == position) return;
  position_ = position;
  Changed("position");
}

json ScrollView::Describe() const {
  json j = Panel::Describe();
  j["position"] = position_;
  return j;
}

// --- Rows and lists ---

Element* Row::Find(const std::string& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : it->second.get();
}

json Row::Describe() const {
  json j = Panel::Describe();
  j["rowType"] = type_;
  return j;
}

Row& ListContainer::AddRow(const std::string& type) {
  const size_t index = rows_.size();
  Report(RowsChange::AboutToInsert, index, 1);
  // The row is named after its index at creation and keeps that name when earlier rows are
  // removed; registry paths go by the current position.
  rows_.push_back(std::make_unique<Row>(type, static_cast<int>(index)));
  rows_.back()->SetParent(this);
  Report(RowsChange::Inserted, index, 1);
  Changed("rows");
  return *rows_.back();
}

void ListContainer::Clear() {
  if (rows_.empty()) return;
  const size_t count = rows_.size();
  Report(RowsChange::AboutToRemove, 0, count);
  std::vector<Element*> gone;
  gone.reserve(rows_.size());
  for (auto& row : rows_) gone.push_back(row.get());
  // An element's destructor does not unlink it from its parent, so the rows must be detached
  // before they are destroyed.
  DetachChildren(std::move(gone));
  // The rows are destroyed once every listener has heard they are gone.
  const std::vector<std::unique_ptr<Row>> removed = std::move(rows_);
  rows_.clear();
  Report(RowsChange::Removed, 0, count);
  Changed("rows");
}

void ListContainer::RemoveRow(size_t index) {
  if (index >= rows_.size()) return;
  Report(RowsChange::AboutToRemove, index, 1);
  rows_[index]->SetParent(nullptr);
  const std::unique_ptr<Row> removed = std::move(rows_[index]);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  Report(RowsChange::Removed, index, 1);
  // Removing index 1 of 4 rows leaves 3, so this reports first 1 and count 2. Removing the last
  // row moves nothing.
  if (index < rows_.size()) Report(RowsChange::Moved, index, rows_.size() - index);
  Changed("rows");
}

int ListContainer::ListenRows(RowsListener listener) {
  rows_listeners_.emplace_back(next_rows_token_, std::move(listener));
  return next_rows_token_++;
}

void ListContainer::UnlistenRows(int token) {
  std::erase_if(rows_listeners_, [&](const auto& l) { return l.first == token; });
}

// Unlike in Changed, a listener removed during the walk still receives this change.
void ListContainer::Report(RowsChange::Kind kind, size_t first, size_t count) {
  const RowsChange change{kind, first, count};
  // A view may stop listening while it hears of the change: walk a copy.
  const auto listeners = rows_listeners_;
  for (const auto& [token, fn] : listeners) fn(change);
}

void ListContainer::SetColumns(int columns) {
  columns_ = std::max(1, columns);
  Changed("columns");
}

json ListContainer::Describe() const {
  json j = Panel::Describe();
  j["rows"] = rows_.size();
  if (kind() == ElementKind::Grid) j["columns"] = columns_;
  return j;
}

// --- Registry ---

void UiRegistry::Insert(const std::string& path, std::unique_ptr<Element> element,
                        std::string owner) {
  // Checked before anything is stored, so a refused path leaves the containers as they were.
  // Ensure serves callers whose element may already exist.
  if (elements_.count(path)) throw std::logic_error("duplicate screen element " + path);
  order_.push_back(path);
  elements_[path] = std::move(element);
  owners_[path] = std::move(owner);
}

std::string UiRegistry::OwnerOf(const std::string& path) const {
  // Find first rules out rows and items that do not exist; the owner is then looked up by the part
  // before the first bracket, "Trips.List" for "Trips.List[3].Item".
  if (!Find(path)) return {};
  // A row's elements belong to the list that made the row.
  const auto it = owners_.find(path.substr(0, path.find('[')));
  return it == owners_.end() ? std::string() : it->second;
}

Element* UiRegistry::Find(const std::string& path) const {
  // "Component.Name" then any number of "[index]" and ".Item" steps.
  size_t dot = path.find('.');
  if (dot == std::string::npos) return nullptr;
  // The key runs to the first bracket, so without one the whole path is the key, further dots
  // included. "Trips.List[3].Item" gives "Trips.List", then row 3, then its item "Item".
  size_t end = path.find_first_of("[", dot + 1);
  std::string base = path.substr(0, end);
  auto it = elements_.find(base);
  if (it == elements_.end()) return nullptr;
  Element* current = it->second.get();
  size_t pos = end;
  while (pos != std::string::npos && pos < path.size()) {
    if (path[pos] == '[') {
      size_t close = path.find(']', pos);
      if (close == std::string::npos) return nullptr;
      auto* list = dynamic_cast<ListContainer*>(current);
      if (!list) return nullptr;
      size_t index = 0;
      try {
        // std::stoul throws when it finds no digits or the number does not fit; such a path names
        // nothing.
        index = std::stoul(path.substr(pos + 1, close - pos - 1));
      } catch (...) {
        return nullptr;
      }
      if (index >= list->size()) return nullptr;
      current = &list->row(index);
      pos = close + 1;
    } else if (path[pos] == '.') {
      // On the last step next is npos, which ends the loop. An item that is itself a list may be
      // followed by another index.
      size_t next = path.find_first_of(".[", pos + 1);
      std::string name = path.substr(pos + 1, next == std::string::npos ? next : next - pos - 1);
      auto* row = dynamic_cast<Row*>(current);
      if (!row) return nullptr;
      current = row->Find(name);
      if (!current) return nullptr;
      pos = next;
    } else {
      return nullptr;
    }
  }
  return current;
}

namespace {
// Visits rows in order and each row's items in name order, recursing into items that are lists,
// with paths in the form Find reads. The callback must not remove the row or item it is given,
// since the walk goes on using it.
void WalkRows(const std::string& path, Element& element,
              const std::function<void(const std::string&, Element&)>& fn) {
  auto* list = dynamic_cast<ListContainer*>(&element);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    Row& row = list->row(i);
    const std::string rowPath = path + "[" + std::to_string(i) + "]";
    fn(rowPath, row);
    for (auto& [name, item] : row.items()) {
      const std::string itemPath = rowPath + "." + name;
      fn(itemPath, *item);
      WalkRows(itemPath, *item, fn);
    }
  }
}
}  // namespace

// The callback may change elements but must not add top-level ones, which would grow order_ during
// the loop.
void UiRegistry::ForEach(const std::function<void(const std::string&, Element&)>& fn) const {
  for (const auto& path : order_) {
    Element& element = *elements_.at(path);
    fn(path, element);
    WalkRows(path, element, fn);
  }
}

}  // namespace kelvaro
