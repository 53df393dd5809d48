#include "TQtPlatform.h"

#include "TQtBackend.h"

namespace qtui {

struct TQtPlatform::TBackendHolder {
    TQtBackend backend;
};

TQtPlatform::TQtPlatform() : backend_(std::make_unique<TBackendHolder>()) {}

TQtPlatform::~TQtPlatform() = default;

} // namespace qtui
