#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {

class CTreeItemDrawer;
class TreeItem;

// Hears of changes to the shape of a tree.
class CTreeObserver {
public:
    virtual void OnTreeChanged() = 0;
    // Called while the descendants of `parent` still exist.
    virtual void OnRemovingChildren(const TreeItem& parent) = 0;

protected:
    ~CTreeObserver() = default;
};

// One node of a tree control. It owns its children, and keeps its address until it is removed.
class TreeItem {
public:
    using Finder = std::function<bool(const TreeItem&)>;

    // Makes a root.
    explicit TreeItem(CTreeObserver& observer) : m_observer(observer) {}
    TreeItem(const TreeItem&) = delete;
    TreeItem& operator=(const TreeItem&) = delete;

    TreeItem& AddChild(std::wstring childCaption, std::int64_t childValue = 0);
    void RemoveAllChildren();

    // Null for the root.
    TreeItem* GetParent() const { return m_parent; }
    const std::vector<std::unique_ptr<TreeItem>>& GetChildren() const { return m_children; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    bool HasChildren() const { return !m_children.empty(); }
    // Null when there is no such child.
    TreeItem* GetChild(int index) const;
    bool IsDescendantOf(const TreeItem& ancestor) const;

    // Both walk all descendants depth-first, parents before their children.
    TreeItem* FindChild(const Finder& matches) const;
    std::vector<TreeItem*> CollectChecked() const;

    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded);

    // After changing a text or the drawer of an item that is on show, call the control's InvalidateRows.
    std::wstring caption;
    std::wstring secondText;            // shown smaller, below the caption
    std::int64_t value = 0;             // for the owner: an index or an id
    CTreeItemDrawer* drawer = nullptr;  // not owned; null: the control draws the texts
    int checked = 0;                    // in a checkbox tree: 0, 1, or -1 for mixed
    bool selectable = true;
    bool header = false;  // a line above the row and a shadow under the caption

private:
    CTreeObserver& m_observer;
    TreeItem* m_parent = nullptr;
    std::vector<std::unique_ptr<TreeItem>> m_children;
    bool m_expanded = false;
};

}  // namespace vx
