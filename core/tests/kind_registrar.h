#pragma once

#include <memory>

#include "misc/installable.h"

namespace Core::Tests {

class Test;

// Where the test kinds hand their factories at start-up: the application's test bank installs itself
// here, so that the kinds build on the engine alone and cannot call a service.
class KindRegistrar : public Misc::Installable<KindRegistrar>
{
public:
    using Factory = std::unique_ptr<Test> (*)();

    virtual ~KindRegistrar();

    // The factory runs once, when the registrar loads its kinds.
    virtual void addFactory(Factory factory) = 0;
};

} // namespace Core::Tests
