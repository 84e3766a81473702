#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>

namespace Core {
class Instance;
}
namespace Core::Base {
class Visualizable;
}
namespace Core::Questions {
class Question;
}

namespace TestSupport {

// Walks what a test kind generated: questions, their wrappers, statements and answers, in the order
// the tree holds them. The text description and its fingerprint depend only on what was built, never
// on addresses, clocks or hash order: same kind, variant and seed, same fingerprint.
class QuestionTree final
{
public:
    // node is null for an empty position of a grid.
    using Visitor = std::function<void(Core::Base::Visualizable *node, int depth)>;

    // Unwraps timed wrappers down to the question that wraps nothing.
    static Core::Questions::Question *innermost(Core::Questions::Question *question);

    // Depth first, every node before its children.
    static void walk(Core::Base::Visualizable *root, const Visitor &visit);

    // Every node of type T under and including root, in walk order.
    template <typename T> static QList<T *> collect(Core::Base::Visualizable *root)
    {
        QList<T *> found;
        walk(root, [&found](Core::Base::Visualizable *node, int) {
            if (auto *match = dynamic_cast<T *>(node))
                found.append(match);
        });
        return found;
    }

    // One line per node: its class and its properties, except the running clocks and the links to
    // other nodes, which appear as the nodes below it.
    static QString describe(Core::Base::Visualizable *root);
    static QString describe(const std::vector<Core::Questions::Question *> &questions);

    // The SHA-256 of the description, in hexadecimal: short enough to keep in a test.
    static QByteArray fingerprint(Core::Base::Visualizable *root);
    static QByteArray fingerprint(const std::vector<Core::Questions::Question *> &questions);
    // The fingerprint of the questions that the instance has asked so far.
    static QByteArray fingerprint(const Core::Instance *instance);
};

} // namespace TestSupport
