#pragma once

// One QApplication for a whole test program: made before the first test, destroyed after the
// last. Register it with
//   const auto* const environment = testing::AddGlobalTestEnvironment(new TQtTestApplication("name"));

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>

#include "qt/QtColor.h"

class TQtTestApplication final : public testing::Environment {
public:
    explicit TQtTestApplication(std::string name) : name_(std::move(name)) {}
    void SetUp() override {
        argv_[0] = name_.data();
        application_ = std::make_unique<QApplication>(argc_, argv_);
        // The system colours from the palette, as the backend's application reads them.
        qt::ReadApplicationColors();
    }
    void TearDown() override { application_.reset(); }

private:
    std::string name_;
    // QApplication keeps references to these for its whole life.
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> application_;
};
