/*
 * Checks component lookup by class and by interface, reparenting, named messages and weak handles.
 * Most tests build the same Tree, whose tags a to f turn a search result into a short list that
 * shows both which components matched and in what order. Each test creates its TestGame before any
 * object, as GameObject::Create is given no world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace {

// Not derived from engine::Component, so a search for it can match only through the component's
// own class, here Tagged.
class ITagged {
 public:
  virtual ~ITagged() = default;
  virtual std::string Tag() const = 0;
};

class Tagged : public engine::Component, public ITagged {
 public:
  explicit Tagged(std::string tag) : mTag(std::move(tag)) {}
  std::string Tag() const override { return mTag; }

 private:
  std::string mTag;
};

class Listener : public engine::Component {
 public:
  bool ReceiveMessage(std::string_view name, const std::any& arg) override {
    if (name != "OnLanguageChange") return false;
    // A message without an argument is stored as -1. An argument of a type other than int would
    // make any_cast throw.
    heard.push_back(arg.has_value() ? std::any_cast<int>(arg) : -1);
    return true;
  }
  std::vector<int> heard;
};

std::vector<std::string> Tags(const std::vector<ITagged*>& found) {
  std::vector<std::string> out;
  for (auto* t : found) out.push_back(t->Tag());
  return out;
}

// root(a, b) -> x(c) -> y(d) ; root -> hidden(e, inactive) -> z(f)
struct Tree {
  engine::GameObject* root;
  engine::GameObject* x;
  engine::GameObject* y;
  engine::GameObject* hidden;
  engine::GameObject* z;
  Tree() {
    root = engine::GameObject::Create("root");
    root->AddComponent<Tagged>("a");
    root->AddComponent<Tagged>("b");
    x = engine::GameObject::Create("x", root);
    x->AddComponent<Tagged>("c");
    y = engine::GameObject::Create("y", x);
    y->AddComponent<Tagged>("d");
    hidden = engine::GameObject::Create("hidden", root);
    hidden->AddComponent<Tagged>("e");
    z = engine::GameObject::Create("z", hidden);
    z->AddComponent<Tagged>("f");
    // Done last, so e and f were added while active. z keeps its own active flag and is inactive
    // only through hidden.
    hidden->SetActive(false);
  }
};

TEST(ComponentQueries, DepthFirstInComponentOrderWithOrWithoutInactive) {
  vhtest::TestGame game;
  Tree t;
  EXPECT_EQ(Tags(t.root->GetComponentsInChildren<ITagged>()), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(Tags(t.root->GetComponentsInChildren<ITagged>(true)),
            (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(t.root->GetComponent<ITagged>()->Tag(), "a");
  EXPECT_EQ(Tags(t.root->GetComponents<ITagged>()), (std::vector<std::string>{"a", "b"}));
  // The upward search begins at the object itself, so y finds its own d before the c on x.
  EXPECT_EQ(t.y->GetComponentInParent<Tagged>()->Tag(), "d");
  EXPECT_EQ(t.y->GetComponentInParent<engine::Transform>(), t.y->transform());
  // Inside an inactive branch, the inactive objects of the chain are skipped unless asked for.
  EXPECT_EQ(t.z->GetComponentInParent<Tagged>()->Tag(), "a");
  EXPECT_EQ(t.z->GetComponentInParent<Tagged>(true)->Tag(), "f");
  // The starting object gets no exception: being inactive, hidden yields nothing, not even its own
  // e.
  EXPECT_TRUE(t.hidden->GetComponentsInChildren<ITagged>().empty());
  EXPECT_EQ(t.hidden->GetComponentInChildren<ITagged>(true)->Tag(), "e");
}

TEST(ComponentQueries, ReparentingFollowsActiveFlagsAndSiblingOrder) {
  vhtest::TestGame game;
  Tree t;
  t.y->SetParent(t.hidden);
  EXPECT_FALSE(t.y->activeInHierarchy());
  EXPECT_TRUE(t.y->activeSelf());
  t.y->transform()->SetAsFirstSibling();
  EXPECT_EQ(t.hidden->children().front().get(), t.y);
  t.hidden->SetActive(true);
  // y now sits under hidden and ahead of z, so d has moved from after c to between e and f.
  EXPECT_EQ(Tags(t.root->GetComponentsInChildren<ITagged>()), (std::vector<std::string>{"a", "b", "c", "e", "d", "f"}));
  vhtest::LogCapture log;
  // y is below hidden, which is below root, so this would make root its own ancestor.
  t.root->SetParent(t.y);  // a cycle is refused
  EXPECT_TRUE(log.Contains("child of itself"));
  EXPECT_EQ(t.root->parent(), nullptr);
}

TEST(NamedMessages, ReachOnlyAnsweringComponentsOfActiveObjects) {
  vhtest::TestGame game;
  Tree t;
  auto* top = t.root->AddComponent<Listener>();
  auto* deep = t.y->AddComponent<Listener>();
  auto* off = t.z->AddComponent<Listener>();
  t.root->SendMessage("OnLanguageChange", 1);
  t.root->BroadcastMessage("OnLanguageChange", 2);
  // Listener returns false for this name before storing anything, so no -1 turns up in the lists
  // below.
  t.root->BroadcastMessage("NobodyAnswers");
  EXPECT_EQ(top->heard, (std::vector<int>{1, 2}));
  // SendMessage stays on root, so deep misses the 1 and hears only the broadcast 2.
  EXPECT_EQ(deep->heard, (std::vector<int>{2}));
  EXPECT_TRUE(off->heard.empty());
}

TEST(WeakHandles, ReadNullAfterDestroyAndWorkThroughInterfaces) {
  vhtest::TestGame game;
  auto* go = engine::GameObject::Create("a");
  auto* tagged = go->AddComponent<Tagged>("a");
  // The interface is a second base at its own place inside the object, so the handle must follow
  // the object's life from a pointer that is not the component's.
  engine::Ref<ITagged> viaInterface(static_cast<ITagged*>(tagged));
  engine::Ref<engine::GameObject> object(go);
  ASSERT_TRUE(viaInterface);
  EXPECT_EQ(viaInterface->Tag(), "a");
  game.world().DestroyImmediate(go);
  EXPECT_FALSE(viaInterface);
  EXPECT_FALSE(object);
}

}  // namespace
