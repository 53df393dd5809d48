#include "TBackend.h"

namespace forms {
namespace {
TBackend current;
} // namespace

void SetBackend(const TBackend& backend) { current = backend; }
const TBackend& Backend() { return current; }

} // namespace forms
