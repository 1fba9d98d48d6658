/*
 * Checks a container that maps a type to an object, and an injector that fills an object's pointer
 * fields from it. Install files an object under its concrete class and InstallByType under the
 * type named in the call; an injectable class lists its fields with a macro, and each is looked up
 * by its exact type. ApplyInstall and Dispose walk the entries in the order they were installed. A
 * context also holds an entry for itself, and a child context starts from a copy of its parent's
 * entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Time/Clock.h"
#include "game/Core/Inject/Context.h"
#include "game/Core/Inject/Inject.h"
#include "game/Core/Inject/Injector.h"
#include "game/Core/Timer.h"

namespace InjectFixtures {

using Game::Core::Inject::Context;
using Game::Core::Inject::IDisposable;
using Game::Core::Inject::Injectable;
using Game::Core::Inject::Injector;

struct Config {
    int value = 0;
};

class Service {
public:
    virtual ~Service() = default;
};

class Other {
public:
    virtual ~Other() = default;
    int padding = 7;
};

// Service is not the first base, so a pointer to it differs from a pointer to the whole object.
class LocalService final : public Other, public Service {};

class Consumer : public Injectable {
public:
    Config* _config = nullptr;
    Service* _service = nullptr;
    // The first argument is the base class, whose fields are filled before the ones listed here.
    // The list gives the order, so _config is already set when the lookup for _service fails.
    BELLHOP_INJECT(Injectable, &Consumer::_config, &Consumer::_service)
};

class TimedConsumer final : public Consumer {
public:
    Game::Core::Timer* _timer = nullptr;
    Context* _context = nullptr;
    BELLHOP_INJECT(Consumer, &TimedConsumer::_timer, &TimedConsumer::_context)
};

class Wired final : public Injectable {
public:
    Context* _context = nullptr;
    Injector* _injector = nullptr;
    BELLHOP_INJECT(Injectable, &Wired::_context, &Wired::_injector)
};

// Records every injection and disposal into a shared journal.
class Recorder : public Injectable, public IDisposable {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    // Replaces the field lookup altogether, so injecting a recorder needs no entries and just
    // leaves a line.
    void InjectFields(Injector& /*injector*/) override { _journal.push_back("inject " + _name); }
    void Dispose() override { _journal.push_back("dispose " + _name); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// Two separate classes are needed because entries are kept by concrete class: a second object of
// the same class would replace the first.
class FirstRecorder final : public Recorder {
    using Recorder::Recorder;
};

class SecondRecorder final : public Recorder {
    using Recorder::Recorder;
};

}  // namespace InjectFixtures

namespace Game::Core::Inject {
namespace {

using namespace InjectFixtures;

// Injects the target and returns the text of the lookup error, or "no error" if all fields were
// found. The text is copied into the returned string before the exception object is gone.
std::string MissingTypeMessage(Injector& injector, Injectable& target) {
    try {
        injector.Inject(&target);
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "no error";
}

TEST(InjectTest, FieldsResolveByExactTypeOnly) {
    Context context;
    Injector injector(context);
    Config config;
    LocalService service;
    // Points at the Service part inside the object, at another address than the object itself.
    // Installing through it must still give back the whole LocalService.
    Service* asBase = &service;
    context.Install(&config, asBase);  // under LocalService, its concrete class

    EXPECT_EQ(&context.Get<LocalService>(), &service);
    Consumer consumer;
    EXPECT_EQ(MissingTypeMessage(injector, consumer), "key not found: InjectFixtures::Service");
    EXPECT_EQ(consumer._config, &config);

    // The lookup uses the exact type and does not search base classes, so a field of type Service*
    // needs an entry of its own.
    context.InstallByType<Service>(&service);
    injector.Inject(&consumer);
    EXPECT_EQ(consumer._service, asBase);
    EXPECT_EQ(&context.Get<Service>(), asBase);
}

TEST(InjectTest, BaseFieldsComeFirstAndAFailureKeepsTheFieldsBeforeIt) {
    Context context;
    Injector injector(context);
    Config config;
    LocalService service;
    context.Install(&config);
    context.InstallByType<Service>(&service);

    TimedConsumer consumer;
    EXPECT_EQ(MissingTypeMessage(injector, consumer), "key not found: Game::Core::Timer");
    EXPECT_EQ(consumer._config, &config);
    EXPECT_EQ(consumer._service, &service);
    EXPECT_EQ(consumer._timer, nullptr);
    // The context could have supplied itself, but the walk ended at the missing timer, one field
    // earlier.
    EXPECT_EQ(consumer._context, nullptr);

    Engine::Time::VirtualClock clock;
    Timer timer(clock);
    context.Install(&timer);
    // Injecting again after a failure is allowed: the fields set before are simply filled once
    // more.
    injector.Inject(&consumer);
    EXPECT_EQ(consumer._timer, &timer);
    EXPECT_EQ(consumer._context, &context);
}

TEST(InjectTest, GetOfAMissingTypeNamesIt) {
    Context context;
    EXPECT_THROW(
        {
            try {
                context.Get<Config>();
            } catch (const std::out_of_range& error) {
                EXPECT_STREQ(error.what(), "key not found: InjectFixtures::Config");
                // Thrown on so that the outer check sees the exception type, after the text has
                // been checked here.
                throw;
            }
        },
        std::out_of_range);
    EXPECT_THROW(context.ApplyInstall(), std::out_of_range);  // no Injector installed
}

TEST(InjectTest, ObjectsWithoutFieldsAndNoObjectAreLeftAlone) {
    Context context;
    Injector injector(context);
    Config config{5};
    context.Install(&config);
    EXPECT_EQ(context.Get<Config>().value, 5);
    // Config and LocalService are not injectable; the call accepts them and does nothing.
    injector.Inject(&config);
    // The cast gives the null pointer a type, and a null object is skipped without an error.
    injector.Inject(static_cast<Consumer*>(nullptr));
    LocalService service;
    injector.Inject(&service);
}

TEST(InjectTest, ChildContextCopiesItsParentOnceAndAnswersForItself) {
    Context root;
    Injector rootInjector(root);
    root.Install(&rootInjector);
    Config early;
    root.Install(&early);

    // The copy is made at construction, so this child keeps the early config and never learns of
    // the service installed in the root afterwards.
    Context before(root);
    Config later;
    root.InstallByType<Config>(&later);  // replaces in the root only
    LocalService service;
    root.Install(&service);
    Context after(root);

    EXPECT_EQ(&before.Get<Config>(), &early);
    EXPECT_FALSE(before.Has<LocalService>());
    EXPECT_EQ(&after.Get<Config>(), &later);
    EXPECT_EQ(&after.Get<LocalService>(), &service);

    Injector childInjector(after);
    // Replaces the injector entry copied from the root, in this child only. Without it the child
    // would hand out rootInjector, which resolves from the root.
    after.Install(&childInjector);
    EXPECT_EQ(&after.Get<Context>(), &after);
    EXPECT_EQ(&after.Get<Injector>(), &childInjector);
    EXPECT_EQ(&root.Get<Context>(), &root);
    EXPECT_EQ(&root.Get<Injector>(), &rootInjector);

    Wired wired;
    childInjector.Inject(&wired);
    EXPECT_EQ(wired._context, &after);
    EXPECT_EQ(wired._injector, &childInjector);
}

TEST(InjectTest, InstallReplacesAndUninstallOfEitherObjectRemovesTheEntry) {
    for (int uninstallFirst = 0; uninstallFirst < 2; ++uninstallFirst) {
        Context context;
        Config first;
        Config second;
        context.Install(&first);
        context.Install(&second);
        EXPECT_EQ(&context.Get<Config>(), &second);

        // The entry is found by the object's class and not by its address: uninstalling the first
        // config removes the entry that holds the second.
        context.Uninstall(uninstallFirst == 1 ? &first : &second);
        EXPECT_FALSE(context.Has<Config>());
        context.Uninstall(&first);  // nothing installed under that class: nothing happens
        EXPECT_TRUE(context.Has<Context>());
    }
}

TEST(InjectTest, ApplyInstallAndDisposeWalkTheEntriesInOrder) {
    std::vector<std::string> journal;
    Context context;
    Injector injector(context);
    FirstRecorder a(journal, "a");
    SecondRecorder b(journal, "b");
    Config plain;
    context.Install(&injector, &a, &plain);
    context.InstallByType<IDisposable>(&a);  // a second entry for the same object
    context.Install(&b);

    context.ApplyInstall();
    // The walk goes by entries, so "a" is injected once for its own class and once for
    // IDisposable. The plain config is passed over without a line.
    EXPECT_EQ(journal, (std::vector<std::string>{"inject a", "inject a", "inject b"}));

    journal.clear();
    context.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose a", "dispose a", "dispose b"}));
    // Disposing empties the container completely, including the entry for the context itself.
    EXPECT_FALSE(context.Has<Context>());
    EXPECT_FALSE(context.Has<FirstRecorder>());
}

// A disposed object that uninstalls another one (as the play state does with the game manager)
// must not have the other disposed through a stale entry.
class Uninstaller final : public IDisposable {
public:
    Uninstaller(Context& context, std::unique_ptr<FirstRecorder>& victim)
        : _context(context), _victim(victim) {}
    // Uninstalls the victim while it still exists and only then frees it. The member refers to the
    // test's own pointer, so the object is really gone when the context's walk continues.
    void Dispose() override {
        _context.Uninstall(_victim.get());
        _victim.reset();
    }

private:
    Context& _context;
    std::unique_ptr<FirstRecorder>& _victim;
};

TEST(InjectTest, DisposeSkipsObjectsUninstalledOnTheWay) {
    std::vector<std::string> journal;
    Context context;
    auto victim = std::make_unique<FirstRecorder>(journal, "victim");
    Uninstaller uninstaller(context, victim);
    SecondRecorder last(journal, "last");
    // The uninstaller goes in first, so the victim's entry is still waiting for its turn when it
    // is removed.
    context.Install(&uninstaller, victim.get(), &last);

    context.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose last"}));
}

// Leaves a line when it is destroyed. It is not disposable, so disposing the context writes
// nothing for it.
class Tracked final {
public:
    explicit Tracked(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    ~Tracked() { _journal.push_back("destroy " + _name); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

TEST(InjectTest, OwnedObjectsOutliveDisposeAndAreDestroyedWithTheContextLastFirst) {
    std::vector<std::string> journal;
    {
        // The inner block ends the context's life before the journal is checked; the journal lives
        // outside it because the destructors still write to it.
        Context context;
        Tracked& first = context.InstallOwned(std::make_unique<Tracked>(journal, "first"));
        context.InstallOwned(std::make_unique<Tracked>(journal, "second"));
        // The first object has lost its entry but is still owned by the context, so the reference
        // remains valid.
        EXPECT_NE(&context.Get<Tracked>(), &first);  // the second replaced the first's entry
        context.Dispose();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy second", "destroy first"}));
}

}  // namespace
}  // namespace Game::Core::Inject
