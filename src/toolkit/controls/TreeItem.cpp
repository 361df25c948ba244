#include "toolkit/controls/TreeItem.h"

#include <utility>

namespace vx {

TreeItem& TreeItem::AddChild(std::wstring childCaption, std::int64_t childValue) {
    TreeItem& child = *m_children.emplace_back(std::make_unique<TreeItem>(m_observer));
    child.m_parent = this;
    child.caption = std::move(childCaption);
    child.value = childValue;
    m_observer.OnTreeChanged();
    return child;
}

void TreeItem::RemoveAllChildren() {
    m_observer.OnRemovingChildren(*this);
    m_children.clear();
    m_observer.OnTreeChanged();
}

TreeItem* TreeItem::GetChild(int index) const {
    return 0 <= index && index < GetChildCount() ? m_children[index].get() : nullptr;
}

bool TreeItem::IsDescendantOf(const TreeItem& ancestor) const {
    return m_parent && (m_parent == &ancestor || m_parent->IsDescendantOf(ancestor));
}

TreeItem* TreeItem::FindChild(const Finder& matches) const {
    for (const auto& child : m_children) {
        if (matches(*child)) return child.get();
        if (TreeItem* found = child->FindChild(matches)) return found;
    }
    return nullptr;
}

std::vector<TreeItem*> TreeItem::CollectChecked() const {
    std::vector<TreeItem*> items;
    for (const auto& child : m_children) {
        if (child->checked != 0) items.push_back(child.get());
        const std::vector<TreeItem*> below = child->CollectChecked();
        items.insert(items.end(), below.begin(), below.end());
    }
    return items;
}

void TreeItem::SetExpanded(bool expanded) {
    m_expanded = expanded;
    m_observer.OnTreeChanged();
}

}  // namespace vx
