#include "e2e/walk/RandomUser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vx::test {
namespace {

constexpr std::size_t kRememberedEvents = 30;

constexpr int kModifiers[] = {VK_SHIFT, VK_CONTROL, VK_MENU};

constexpr int kKeys[] = {VK_TAB,    VK_TAB,    VK_TAB,    VK_SPACE,  VK_SPACE, VK_UP,       VK_UP,
                         VK_DOWN,   VK_DOWN,   VK_LEFT,   VK_RIGHT,  VK_HOME,  VK_END,      VK_PRIOR,
                         VK_NEXT,   VK_DELETE, VK_BACK,   VK_INSERT, VK_ADD,   VK_SUBTRACT, VK_OEM_MINUS,
                         VK_F2,     VK_F4,     VK_APPS,   '0',       '1',      '9',         'A',
                         VK_RETURN, VK_RETURN, VK_ESCAPE, VK_ESCAPE};

const struct {
    std::vector<int> modifiers;
    std::vector<int> keys;
} kShortcuts[] = {
    {{VK_CONTROL}, {'Z', 'Z', 'Y', 'Y', 'N', 'N', 'S'}},
    {{VK_CONTROL}, {VK_OEM_PLUS, VK_OEM_PLUS, VK_OEM_MINUS, '0', 'A', 'C', 'V', 'X'}},
    {{VK_CONTROL, VK_MENU}, {'F', 'H', 'V', '0'}},
    {{VK_CONTROL, VK_SHIFT}, {'N', 'W', 'B'}},
    {{VK_MENU}, {VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_4, VK_OEM_6}},
};

constexpr std::wstring_view kTexts[] = {L"7",     L"-20",   L"99999999999",  L"soft", L"Soft",
                                        L"<a&b>", L"..\\x", L"\u00E9\u4E2D", L" "};

// The driver takes points in a window.
HWND Screen() {
    return GetDesktopWindow();
}

const Place* FindPlace(std::wstring_view name) {
    const auto* place = std::ranges::find(kPlaces, name, &Place::name);
    return place != std::end(kPlaces) ? place : nullptr;
}

// Null when the way to `goal` does not lead through `here`.
const Place* FindNextStep(std::wstring_view here, const Place* goal) {
    while (goal && goal->from != here) goal = FindPlace(goal->from);
    return goal;
}

}  // namespace

void CRandomUser::Act(CWindowDriver& driver, Scene scene) {
    m_driver = &driver;
    m_scene = std::move(scene);
    if (!m_errand && Percent(HasBeenEverywhere() ? 3 : 40)) ChooseErrand();
    if (RunErrand()) return;
    if (m_scene.place == kPresetEditor && Percent(30)) return Type();
    // Or the small dialogs would hold the walk for most of its time.
    if (m_scene.place != kMainWindow && Percent(m_scene.place == L"Preset Manager" ? 2 : 8)) return Leave();

    using Self = CRandomUser;
    constexpr struct {
        void (Self::*gesture)();
        int percent;
        bool takesModifier;
    } kGestures[] = {
        {&Self::Click, 30, true},        {&Self::DoubleClick, 7, true}, {&Self::RightClick, 5, false},
        {&Self::ClickOutside, 2, false}, {&Self::Hover, 3, true},       {&Self::Drag, 13, true},
        {&Self::Wheel, 7, true},         {&Self::PressKey, 17, false},  {&Self::PressShortcut, 10, false},
        {&Self::Type, 4, false},         {&Self::Resize, 2, false},
    };
    const bool isChoice = m_scene.kind == Scene::Kind::Menu || m_scene.kind == Scene::Kind::MessageBox;
    int draw = isChoice && Percent(60) ? 0 : Between(0, 99);
    const auto* row = kGestures;
    for (; draw >= row->percent; ++row) draw -= row->percent;
    if (row->takesModifier && Percent(12)) return WithModifier(row->gesture);
    (this->*row->gesture)();
}

void CRandomUser::Leave(CWindowDriver& driver, Scene scene) {
    m_driver = &driver;
    m_scene = std::move(scene);
    Leave();
}

// ---- The books

int CRandomUser::CountVisits(std::wstring_view place) const {
    const auto found = m_visits.find(place);
    return found != m_visits.end() ? found->second : 0;
}

bool CRandomUser::HasBeenEverywhere() const {
    return std::ranges::all_of(kPlaces, [&](const Place& place) { return CountVisits(place.name) > 0; });
}

void CRandomUser::Note(const std::string& what, Point detail) {
    ++m_visits[m_scene.place];
    m_latestEvents.push_back(std::to_string(++m_eventCount) + " in " + Narrow(m_scene.place) + ": " + what +
                             ' ' + std::to_string(detail.x) + ',' + std::to_string(detail.y) + '\n');
    if (m_latestEvents.size() > kRememberedEvents) m_latestEvents.pop_front();
    if (!std::getenv("VX_WALK_TRACE")) return;
    std::fputs(m_latestEvents.back().c_str(), stdout);
    std::fflush(stdout);
}

std::string CRandomUser::DescribeLatestEvents() const {
    std::string text;
    for (const std::string& event : m_latestEvents) text += event;
    return text;
}

// ---- Errands

void CRandomUser::ChooseErrand() {
    for (int draw = 0; draw < (HasBeenEverywhere() ? 3 : 30); ++draw) {
        const Place& goal = OneOf(kPlaces);
        if (!FindNextStep(m_scene.place, &goal)) continue;
        if (!m_errand || CountVisits(goal.name) < CountVisits(m_errand->name)) m_errand = &goal;
    }
}

bool CRandomUser::RunErrand() {
    const Place* step = FindNextStep(m_scene.place, m_errand);
    const std::optional<Point> entrance = step ? step->FindEntrance(m_scene.targets) : std::nullopt;
    // A door that stays shut must not hold the walk up.
    if (!entrance || step == m_errand || Percent(10)) m_errand = nullptr;
    if (!entrance) return false;

    if (const Scene::Target* key = step->key.empty() ? nullptr : FindTarget(m_scene.targets, step->key)) {
        const Point point = step->key == kLargestControl ? PointInFirstRows(key->rect) : PointIn(key->rect);
        Note("unlock " + Narrow(step->name), point);
        m_driver->Click(Screen(), point);
    }
    Note("make for " + Narrow(step->name), *entrance);
    if (step->way == Place::Way::RightClick)
        m_driver->RightClick(Screen(), *entrance);
    else
        m_driver->Click(Screen(), *entrance);
    return true;
}

void CRandomUser::Leave() {
    const std::wstring_view caption = Percent(70) ? L"OK" : L"Cancel";
    const auto button = std::ranges::find_if(m_scene.targets, [&](const Scene::Target& target) {
        return target.text == caption || target.text == L"Accept";
    });
    if (button == m_scene.targets.end()) return Stroke(VK_ESCAPE, {});
    Note("leave by", button->rect.Center());
    m_driver->Click(Screen(), button->rect.Center());
}

// ---- Where

// Menus change with the state of their window, so the trace names the item.
std::string CRandomUser::NameMenuItem(Point point) const {
    if (m_scene.kind != Scene::Kind::Menu) return "";
    const auto item = std::ranges::find_if(
        m_scene.targets, [&](const Scene::Target& target) { return target.rect.Contains(point); });
    return item != m_scene.targets.end() ? " on \"" + Narrow(item->text) + '"' : "";
}

Point CRandomUser::PointIn(const Rect& rect) {
    return {Between(rect.left, std::max(rect.left, rect.right - 1)),
            Between(rect.top, std::max(rect.top, rect.bottom - 1))};
}

// Of a list, which may be short. Its check boxes and expanders are at the left.
Point CRandomUser::PointInFirstRows(const Rect& list) {
    return PointIn(Intersection(list, Rect::At(list.TopLeft(), {Percent(70) ? 45 : 200, 90})));
}

Point CRandomUser::PointNear(Point point) {
    const int reach = Percent(75) ? 80 : 1200;
    return point + Point{Between(-reach, reach), Between(-reach, reach)};
}

// Most of the chances to close the main window are passed over, or nothing would ever build up in it.
bool CRandomUser::WantsToStay() {
    return m_scene.place == kMainWindow && Percent(95);
}

// Mostly each control has the same chance, whatever its size.
Point CRandomUser::ChoosePoint() {
    if (m_scene.targets.empty() || Percent(20)) return PointIn(m_scene.client);
    if (const Scene::Target* largest = FindTarget(m_scene.targets, kLargestControl); largest && Percent(20))
        return m_scene.place == kMainWindow ? PointIn(largest->rect) : PointInFirstRows(largest->rect);
    const Scene::Target& target = OneOf(m_scene.targets);
    if ((target.text == L"OK" || target.text == L"Cancel") && WantsToStay()) return ChoosePoint();
    return PointIn(target.rect);
}

// ---- The mouse

void CRandomUser::Click() {
    const Point point = ChoosePoint();
    Note("click" + NameMenuItem(point), point);
    m_driver->Click(Screen(), point);
}

void CRandomUser::DoubleClick() {
    const Point point = ChoosePoint();
    Note("double click", point);
    m_driver->DoubleClick(Screen(), point);
}

void CRandomUser::RightClick() {
    const Point point = ChoosePoint();
    Note("right click", point);
    m_driver->RightClick(Screen(), point);
}

void CRandomUser::ClickOutside() {
    const Point point = Percent(70) ? PointIn(m_scene.surroundings) : PointNear(m_scene.frame.TopLeft());
    Note("click anywhere", point);
    m_driver->Click(Screen(), point);
}

void CRandomUser::Hover() {
    const Point point = ChoosePoint();
    Note("hover", point);
    m_driver->MoveTo(Screen(), point);
}

// Some are disturbed on the way, by a key, the wheel or the other button. Not those that the system has taken
// over to move or size a window. In that loop Wine opens the window menu for the other button, and the menu
// takes the release, while the loop ends only on a release, Return or Escape: it goes on after the menu has
// closed, the window follows the cursor with no button held, and each click on its title bar starts another
// loop inside, which takes that click's release. Closing the window from its menu then left the call unable
// to return, with no window left to click.
void CRandomUser::Drag() {
    Point point = ChoosePoint();
    Note("drag from", point);
    m_driver->MoveTo(Screen(), point);
    m_driver->Press();
    const bool isSystemDrag = m_driver->OnWindowThread([] {
        GUITHREADINFO thread{.cbSize = sizeof thread};
        return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMOVESIZE);
    });
    for (int moves = Between(1, 3); moves > 0; --moves) {
        point = PointNear(point);
        m_driver->MoveTo(Screen(), point);
        constexpr void (CRandomUser::*kDisturbances[])() = {&CRandomUser::PressKey,
                                                            &CRandomUser::PressShortcut, &CRandomUser::Wheel,
                                                            &CRandomUser::RightClick};
        if (Percent(15) && !isSystemDrag) (this->*OneOf(kDisturbances))();
    }
    m_driver->Release();
}

void CRandomUser::Wheel() {
    const Point point = ChoosePoint();
    const int notches = Between(1, 5);
    const int direction = Percent(50) ? 1 : -1;
    for (int notch = 0; notch < notches; ++notch) Note(direction > 0 ? "wheel up" : "wheel down", point);
    m_driver->Wheel(Screen(), direction * notches, point);
}

void CRandomUser::WithModifier(void (CRandomUser::*gesture)()) {
    const int key = Percent(20) ? VK_SPACE : OneOf(kModifiers);
    Note("hold key", {key, 0});
    m_driver->KeyDown(key);
    (this->*gesture)();
    m_driver->KeyUp(key);
}

// By the corner, by an edge, by maximising, or as a window manager does it. Other dialogs can only be moved.
void CRandomUser::Resize() {
    if (m_scene.kind != Scene::Kind::Dialog) return Click();
    const Rect& frame = m_scene.frame;
    const Point title{frame.left + 100, m_scene.client.top - 8};
    const Point step{Between(-150, 150), Between(-100, 100)};
    const int way = m_scene.place == kMainWindow ? Between(0, 4) : 0;
    Note("resize in way " + std::to_string(way), step);

    const Point holds[] = {
        title, {m_scene.client.right - 4, m_scene.client.bottom - 4}, {frame.left + 1, frame.Center().y}};
    if (way < std::ssize(holds)) return m_driver->Drag(Screen(), holds[way], holds[way] + step);
    if (way == std::ssize(holds)) return m_driver->DoubleClick(Screen(), title);
    const Size size{Between(1, GetSystemMetrics(SM_CXSCREEN)), Between(1, GetSystemMetrics(SM_CYSCREEN))};
    m_driver->OnWindowThread([&] {
        SetWindowPos(m_scene.window, nullptr, 0, 0, size.width, size.height, SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

// ---- The keyboard

void CRandomUser::Stroke(int key, std::span<const int> modifiers) {
    Note("key, modifier", {key, modifiers.empty() ? 0 : modifiers.back()});
    for (const int modifier : modifiers) m_driver->KeyDown(modifier);
    m_driver->PressKey(key);
    for (const int modifier : modifiers) m_driver->KeyUp(modifier);
}

void CRandomUser::PressKey() {
    const int key = OneOf(kKeys);
    const bool mayClose = key == VK_RETURN || key == VK_ESCAPE || key == VK_F4;
    if (mayClose && WantsToStay()) return PressKey();
    // Ctrl+Escape, whichever gesture holds Ctrl, would start the system's task list.
    if (key == VK_ESCAPE && m_driver->IsHeld(VK_CONTROL)) return PressKey();
    if (Percent(70)) return Stroke(key, {});
    const int modifier[] = {key == VK_ESCAPE ? VK_SHIFT : OneOf(kModifiers)};
    Stroke(key, modifier);
}

void CRandomUser::PressShortcut() {
    const auto& [modifiers, keys] = OneOf(kShortcuts);
    const int key = OneOf(keys);
    // Wine's rich edit control answers Ctrl+W with a message box for its own developers.
    if (key == 'W' && m_scene.place == L"License Agreement") return PressShortcut();
    // Now and then often enough to come to a limit.
    for (int count = Percent(1) ? Between(20, 110) : 1; count > 0; --count) Stroke(key, modifiers);
}

void CRandomUser::Type() {
    for (const wchar_t character : OneOf(kTexts)) {
        Note("type", {character, 0});
        m_driver->Type({&character, 1});
    }
}

}  // namespace vx::test
