#pragma once
// A scripted native side of the maker SDK: records every call by class, method and arguments,
// answers queries from set values, and answers calls with scripted named messages (JSON text
// payloads) addressed to the object the class registered. The components pick the answers up
// in their next frame.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/INativeSdk.h"

namespace vhtest {

struct NativeCall {
  std::string className;
  std::string method;
  std::vector<engine::NativeArg> args;
};

class FakeNativeSdk final : public engine::INativeSdk {
 public:
  // Installs a new one as the native side; the destructor of the returned holder does not
  // uninstall it: call engine::INativeSdk::Install(nullptr).
  static std::shared_ptr<FakeNativeSdk> Install();

  // The next call of the method is answered with this message (one script per call, in order).
  void Script(const std::string& method, const std::string& messageName, const std::string& payload);
  // What a query method answers until set again.
  void SetQuery(const std::string& method, bool answer) { mQueries[method] = answer; }
  // An answer nobody asked for, to the object the class registered.
  void Send(const std::string& className, const std::string& messageName, const std::string& payload);

  const std::vector<NativeCall>& calls() const { return mCalls; }
  // The calls of one method, in order.
  std::vector<NativeCall> CallsOf(const std::string& method) const;
  std::vector<std::string> MethodNames() const;
  void ClearCalls() { mCalls.clear(); }

  bool Call(std::string_view className, std::string_view method, const std::vector<engine::NativeArg>& args) override;
  std::vector<engine::NativeMessage> TakeMessages() override;

 private:
  struct Answer {
    std::string messageName;
    std::string payload;
  };

  std::vector<NativeCall> mCalls;
  std::map<std::string, std::deque<Answer>> mScripts;
  std::map<std::string, bool> mQueries;
  std::map<std::string, std::string> mTargets;  // class name -> registered object name
  std::vector<engine::NativeMessage> mOutbox;
};

}  // namespace vhtest
