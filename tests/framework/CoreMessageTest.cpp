// Messages of the core: the source text puts each argument in its place once, nested messages
// included; an argument's own '%' (a path, a system error) is never read as a place.
#include "CoreMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(CoreMessageTest, ArgumentsTakeTheirPlacesOnce) {
    const CoreMessage inner("Ctx", "радиус %1 м", {CoreMessage::Verbatim("0.5")});
    const struct {
        const char* name;
        CoreMessage message;
        const char* text;
    } cases[] = {
        {"no places", {"Ctx", "файл пуст"}, "файл пуст"},
        {"places out of order",
         {"Ctx", "%2 и %1", {CoreMessage::Verbatim("a"), CoreMessage::Verbatim("b")}},
         "b и a"},
        {"a place used twice", {"Ctx", "%1/%1", {CoreMessage::Verbatim("x")}}, "x/x"},
        {"an argument with places of its own",
         {"Ctx", "%1: %2", {CoreMessage::Verbatim("/tmp/%2%1.qlr"), CoreMessage::Verbatim("ошибка")}},
         "/tmp/%2%1.qlr: ошибка"},
        {"a place without an argument", {"Ctx", "100% и %3", {CoreMessage::Verbatim("a")}}, "100% и %3"},
        {"a nested message", {"Ctx", "недопустима: %1", {inner}}, "недопустима: радиус 0.5 м"},
        {"a verbatim text", CoreMessage::Verbatim("%1 как есть"), "%1 как есть"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.Text(), c.text) << c.name;
        EXPECT_FALSE(c.message.Empty()) << c.name;
    }
    EXPECT_TRUE(CoreMessage().Empty());
    EXPECT_EQ(CoreMessage().Text(), "");
}

} // namespace
