/*
 * Call records each call, remembers the callback object a class registers, and queues the next
 * scripted answer through Send. Messages wait in the outbox until TakeMessages collects them, so
 * an answer never arrives inside the call that caused it.
 */
#include "tests/support/sdk/FakeNativeSdk.h"

#include "platform/sdk/MorvaleComponent.h"

namespace vhtest {

std::shared_ptr<FakeNativeSdk> FakeNativeSdk::Install() {
  auto sdk = std::make_shared<FakeNativeSdk>();
  engine::INativeSdk::Install(sdk);
  return sdk;
}

void FakeNativeSdk::Script(const std::string& method, const std::string& messageName, const std::string& payload) {
  // Scripts are kept by method name alone, so a call from whichever class comes first uses up the
  // next answer.
  mScripts[method].push_back({messageName, payload});
}

void FakeNativeSdk::Send(const std::string& className, const std::string& messageName, const std::string& payload) {
  // The receiver is looked up now, not at delivery: a message sent before its class registers
  // keeps an empty object name.
  auto target = mTargets.find(className);
  mOutbox.push_back({target != mTargets.end() ? target->second : std::string(), messageName, payload});
}

std::vector<NativeCall> FakeNativeSdk::CallsOf(const std::string& method) const {
  std::vector<NativeCall> out;
  for (const NativeCall& call : mCalls)
    if (call.method == method) out.push_back(call);
  return out;
}

std::vector<std::string> FakeNativeSdk::MethodNames() const {
  std::vector<std::string> out;
  for (const NativeCall& call : mCalls) out.push_back(call.method);
  return out;
}

bool FakeNativeSdk::Call(std::string_view className, std::string_view method, const std::vector<engine::NativeArg>& args) {
  mCalls.push_back({std::string(className), std::string(method), args});
  const std::string name(method);
  // Registration is handled before the scripts, so an answer to the registering call itself
  // already goes to the new object.
  if (name == engine::kRegisterCallbackObjectMethod && !args.empty())
    if (const std::string* object = std::get_if<std::string>(&args[0])) mTargets[std::string(className)] = *object;
  auto scripts = mScripts.find(name);
  if (scripts != mScripts.end() && !scripts->second.empty()) {
    Answer answer = std::move(scripts->second.front());
    scripts->second.pop_front();
    Send(std::string(className), answer.messageName, answer.payload);
  }
  // A query answer is not used up by the call, and a method without one returns false.
  auto query = mQueries.find(name);
  return query != mQueries.end() && query->second;
}

// The exchange empties the outbox, so each message is handed out once.
std::vector<engine::NativeMessage> FakeNativeSdk::TakeMessages() { return std::exchange(mOutbox, {}); }

}  // namespace vhtest
