/*
 * Lets a test attach recorder components to objects and read back the order in which pointer
 * events reached them. Recorders given the same log append to it as each event arrives, so events
 * on different objects interleave in delivery order. An object takes part in only the events its
 * recorders implement, which is why clicks, hovers and drags have separate classes.
 */
#pragma once
// Records the pointer events its object receives as "object:event" lines in a shared log.
#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UIBehaviour.h"

namespace uitest {

using EventLog = std::vector<std::string>;

class ClickRecorder : public engine::UIBehaviour, public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  explicit ClickRecorder(std::shared_ptr<EventLog> log) : mLog(std::move(log)) {}
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }

 protected:
  // The log is dereferenced unchecked, so it must not be null. The name is read when the event
  // arrives, and objects with equal names cannot be told apart.
  void Note(const std::string& what) { mLog->push_back(gameObject()->name() + ":" + what); }
  // Shared ownership keeps the log alive for as long as a recorder or the test holds it.
  std::shared_ptr<EventLog> mLog;
};

class HoverRecorder : public engine::UIBehaviour, public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
 public:
  explicit HoverRecorder(std::shared_ptr<EventLog> log) : mLog(std::move(log)) {}
  void OnPointerEnter(engine::PointerEventData&) override { mLog->push_back(gameObject()->name() + ":enter"); }
  void OnPointerExit(engine::PointerEventData&) override { mLog->push_back(gameObject()->name() + ":exit"); }

 private:
  std::shared_ptr<EventLog> mLog;
};

class DragRecorder : public engine::UIBehaviour, public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler, public engine::IDragHandler, public engine::IEndDragHandler {
 public:
  explicit DragRecorder(std::shared_ptr<EventLog> log) : mLog(std::move(log)) {}
  void OnInitializePotentialDrag(engine::PointerEventData&) override { Note("potential"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
  void OnDrag(engine::PointerEventData& e) override {
    Note("drag");
    // Kept outside the log because entries carry only names; each drag event overwrites it, so it
    // holds the latest movement.
    lastDelta = e.delta;
  }
  void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
  engine::Vector2 lastDelta;

 private:
  void Note(const std::string& what) { mLog->push_back(gameObject()->name() + ":" + what); }
  std::shared_ptr<EventLog> mLog;
};

}  // namespace uitest
