/*
 * Gives the registrar interface's virtual destructor its one out-of-line definition.
 */
#include "core/tests/kind_registrar.h"

namespace Core::Tests {

KindRegistrar::~KindRegistrar() = default;

} // namespace Core::Tests
