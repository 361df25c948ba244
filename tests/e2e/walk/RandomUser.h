#pragma once

#include <deque>
#include <map>
#include <random>
#include <span>
#include <string>

#include "e2e/walk/Scene.h"
#include "support/WindowDriver.h"

namespace vx::test {

// Does one thing after another at random, to whatever is in front, without waiting for the outcome. Now and
// then it runs an errand to a place that it has seen little of. The same seed makes the same choices for as
// long as the windows answer in the same order.
class CRandomUser {
public:
    explicit CRandomUser(unsigned seed) : m_random(seed) {}

    void Act(CWindowDriver& driver, Scene scene);
    // By OK more often than not.
    void Leave(CWindowDriver& driver, Scene scene);

    // A click, a double click, a drag, a notch of the wheel, a key with its modifiers or a resize is one.
    int GetEventCount() const { return m_eventCount; }
    // The number of events in each place.
    const std::map<std::wstring, int, std::less<>>& GetVisits() const { return m_visits; }
    bool HasBeenEverywhere() const;
    std::string DescribeLatestEvents() const;

private:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool Percent(int chance) { return Between(0, 99) < chance; }
    template <typename Range>
    const auto& OneOf(const Range& range) {
        return range[Between(0, static_cast<int>(std::size(range)) - 1)];
    }
    Point PointIn(const Rect& rect);
    Point PointInFirstRows(const Rect& list);
    Point PointNear(Point point);
    Point ChoosePoint();
    std::string NameMenuItem(Point point) const;
    bool WantsToStay();
    int CountVisits(std::wstring_view place) const;
    void Note(const std::string& what, Point detail);

    void ChooseErrand();
    bool RunErrand();
    void Leave();

    void Click();
    void DoubleClick();
    void RightClick();
    void ClickOutside();
    void Hover();
    void Drag();
    void Wheel();
    void PressKey();
    void PressShortcut();
    void Type();
    void Resize();
    void WithModifier(void (CRandomUser::*gesture)());
    void Stroke(int key, std::span<const int> modifiers);

    std::mt19937 m_random;
    CWindowDriver* m_driver = nullptr;
    Scene m_scene;
    const Place* m_errand = nullptr;
    int m_eventCount = 0;
    std::map<std::wstring, int, std::less<>> m_visits;
    std::deque<std::string> m_latestEvents;
};

}  // namespace vx::test
