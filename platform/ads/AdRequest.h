/*
 * Collects an advert request step by step: each Builder setter changes the builder's own AdRequest
 * and returns the builder, so calls can be chained.
 */
#pragma once
// One advert request as the network receives it; made with AdRequest::Builder.
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AdRequest {
  class Builder;

  bool tagForChildDirectedTreatment = false;
  std::vector<std::pair<std::string, std::string>> extras;
  std::vector<std::string> testDevices;
};

class AdRequest::Builder {
 public:
  Builder& TagForChildDirectedTreatment(bool value) {
    mRequest.tagForChildDirectedTreatment = value;
    return *this;
  }
  Builder& AddExtra(std::string key, std::string value) {
    // Keys are not compared, so adding one twice keeps both entries in order.
    mRequest.extras.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  Builder& AddTestDevice(std::string deviceId) {
    mRequest.testDevices.push_back(std::move(deviceId));
    return *this;
  }
  // Returns a copy, so the builder can be changed and used again without touching requests already
  // built.
  AdRequest Build() const { return mRequest; }

 private:
  AdRequest mRequest;
};

}  // namespace engine
