/*
 * Ties one grid cell to its typed value and asks two callables for its texts whenever they are
 * read, so the cell stores no text itself.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QString>

#include "core/questions/alternating_property_sequences_item_base.h"

namespace Tests::Attention {

// A cell of an alternating chain over elements of type T, whose texts its question gives.
template <typename T>
class AlternatingPropertySequencesItem final : public Core::Questions::AlternatingPropertySequencesItemBase
{
public:
    using TextOf = std::function<QString(const T &)>;

    // The question passes itself as parent and is captured by both callables: the cell must not
    // outlive it.
    AlternatingPropertySequencesItem(
        std::shared_ptr<const T> value, TextOf elementGetter, TextOf hintGetter, QObject *parent)
        : m_value(std::move(value))
        , m_elementGetter(std::move(elementGetter))
        , m_hintGetter(std::move(hintGetter))
    {
        setParent(parent);
    }
    ~AlternatingPropertySequencesItem() override = default;

    QString element() const override { return m_elementGetter(*m_value); }
    QString hint() const override { return m_hintGetter(*m_value); }
    // Hands out the shared pointer, which the question keeps to remember the last elements
    // checked.
    const std::shared_ptr<const T> &value() const { return m_value; }

private:
    const std::shared_ptr<const T> m_value;
    const TextOf m_elementGetter;
    const TextOf m_hintGetter;
};

} // namespace Tests::Attention
