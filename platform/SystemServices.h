/*
 * Answers the stage's questions about links and the device from the settings, SDL and the
 * parameters passed in; an exit is merely noted here, for other code to find through exiting().
 */
#pragma once

#include "platform/Settings.h"
#include "stage/services/Services.h"

namespace platform {

class BrowserLinks final : public stage::Links {
 public:
  explicit BrowserLinks(const Settings& settings) : settings_(settings) {}

  std::string address(const std::string& link) override { return settings_.address(link); }
  void open(const std::string& address) override;

 private:
  // Held by reference, so the settings must outlive this object.
  const Settings& settings_;
};

class ThisDevice final : public stage::Device {
 public:
  explicit ThisDevice(std::map<std::string, std::string> parameters) : parameters_(std::move(parameters)) {}

  bool exiting() const { return exiting_; }

  std::string architecture() override;
  void keepAwake() override;
  void exit() override { exiting_ = true; }
  // A name without a value gives an empty string.
  std::string parameter(const std::string& name) override { return parameters_[name]; }
  void warn(const std::string& message) override { printProblem(message); }

 private:
  std::map<std::string, std::string> parameters_;
  bool exiting_ = false;
};

}  // namespace platform
