#!/usr/bin/env python3
"""Writes assets/scenes/Hotel1.json and the room prefabs from the layout below.

A developer helper: the scene files it writes are the ones the game loads, and they stay plain
JSON that can be read and tuned by hand; re-run this after changing the layout here.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "assets")

# Warm, readable palette.
FLOOR_LOBBY = [0.93, 0.86, 0.74, 1]
FLOOR_WING = [0.86, 0.80, 0.90, 1]
FLOOR_ANNEX = [0.80, 0.89, 0.84, 1]
FLOOR_STREET = [0.62, 0.64, 0.66, 1]
WALL = [0.97, 0.94, 0.88, 1]
WALL_TRIM = [0.78, 0.55, 0.40, 1]
HIDING = [0.90, 0.78, 0.62, 1]
OUTLINE = [0.70, 0.70, 0.72, 1]
INVISIBLE = [0, 0, 0, 0]
SPOT_BUY = [0.35, 0.80, 0.45, 0.9]
SPOT_CASH = [0.95, 0.80, 0.30, 0.6]


def shape(kind, size, color, offset=(0, 0, 0), nav="none", shadow=True):
    c = {"type": "MeshShape", "shape": kind, "size": list(size), "color": list(color)}
    if any(offset):
        c["offset"] = list(offset)
    if nav != "none":
        c["nav"] = nav
    if not shadow:
        c["castShadow"] = False
    return c


def obj(name, position=None, rotation=None, components=None, children=None, active=True, scale=None):
    o = {"name": name}
    if position is not None and any(position):
        o["position"] = list(position)
    if rotation is not None and any(rotation):
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = list(scale)
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def box(name, center, size, color, nav="none"):
    """A box whose center is given; its MeshShape sits on the object's origin."""
    return obj(name, position=center, components=[shape("box", size, color, nav=nav)])


def looks(name, meshes):
    """A group of alternative looks shown one at a time."""
    return obj(name, components=[{"type": "ConstructionItemView", "_meshes": ["./" + m["name"] for m in meshes]}],
               children=meshes)


def sign(position, text_height=2.4):
    return obj("Hud", position=position, components=[
        {"type": "EntityHudView", "_lockedIcon": "./Locked", "_purchaseIcon": "./Buy", "_updateIcon": "./Up",
         "_infoText": "./Info", "_priceText": "./Price"}], children=[
        obj("Marker", position=[0, 0.02, 0], components=[shape("cylinder", [1.7, 0.03, 1.7], SPOT_BUY, shadow=False)]),
        obj("Info", position=[0, text_height + 0.45, 0], components=[
            {"type": "Text", "text": "", "fontSize": 30, "alignment": "Center"}]),
        obj("Price", position=[0, text_height, 0], components=[
            {"type": "Text", "text": "", "fontSize": 36, "alignment": "Center"}]),
        obj("Locked", position=[0, text_height + 0.95, 0],
            components=[shape("box", [0.35, 0.3, 0.12], [0.45, 0.45, 0.5, 1], shadow=False)]),
        obj("Buy", position=[0, text_height + 0.95, 0],
            components=[shape("sphere", [0.35, 0.35, 0.35], [0.35, 0.8, 0.45, 1], shadow=False)]),
        obj("Up", position=[0, text_height + 0.95, 0],
            components=[shape("cylinder", [0.3, 0.35, 0.3], [0.3, 0.6, 0.95, 1], shadow=False)]),
    ])


def cash_spot(position, yaw):
    return obj("CashSpot", position=position, components=[{"type": "ItemView", "_type": "CashPile"}], children=[
        obj("Pile", rotation=[0, yaw, 0], components=[{"type": "CashPileView", "_marker": "./Marker"}], children=[
            obj("Marker", position=[0, 0.01, 0], components=[shape("box", [1.4, 0.02, 1.4], SPOT_CASH, shadow=False)])])])


def character(name, sex, shirt, trousers, skin, hair, pool_count, staff=False):
    """A pool of one guest look: a template figure (inactive) that the reception borrows and returns."""
    body = obj("Body", children=[
        obj("Legs", position=[0, 0.42, 0], components=[shape("capsule", [0.34, 0.84, 0.26], trousers)]),
        obj("Torso", position=[0, 1.05, 0], components=[shape("capsule", [0.46, 0.72, 0.3], shirt)]),
        obj("Head", position=[0, 1.58, 0], components=[shape("sphere", [0.34, 0.36, 0.34], skin)]),
        obj("Hair", position=[0, 1.7, -0.03], components=[shape("sphere", [0.36, 0.2, 0.36], hair)]),
    ])
    view = {"type": "UnitView", "_localTransform": "./Body", "_animator": ".", "_navAgent": "."}
    if sex:
        view["_sex"] = 1
    template = obj("Template", active=False, components=[
        {"type": "NavAgent", "speed": 3}, {"type": "Animator"}, view], children=[body])
    return obj(name, components=[{"type": "ComponentPoolFactory", "_template": "./Template", "_count": pool_count,
                                  "_content": "Level/Guests"}], children=[template])


def furniture_item(name, spot, look_clean, look_used):
    """A cleaning spot on the floor with its clean and used looks (two visual indexes each)."""
    return obj(name, position=spot, components=[
        {"type": "ItemReusableView", "_type": "Clean", "_available": "./Clean", "_used": "./Used",
         "_fillBar": "./Bar"}], children=[
        obj("Bar", position=[0, 1.9, 0], active=False),
        looks("Clean", look_clean),
        looks("Used", look_used),
    ])


def bed_looks(blanket, used):
    out = []
    for i, color in enumerate(blanket):
        parts = [
            obj("Frame", position=[-0.9, 0.22, 0.7], components=[shape("box", [1.5, 0.44, 2.1], [0.55, 0.38, 0.26, 1])]),
            obj("Sheet", position=[-0.9, 0.5, 0.7], components=[shape("box", [1.4, 0.14, 2.0], [0.98, 0.98, 0.96, 1])]),
            obj("Blanket", position=[-0.9, 0.6, 0.45] if not used else [-0.75, 0.62, 0.3],
                rotation=[0, 0, 0] if not used else [0, 14, 6],
                components=[shape("box", [1.42, 0.1, 1.3] if not used else [1.2, 0.16, 1.1], color)]),
            obj("Pillow", position=[-0.9, 0.62, 1.45] if not used else [-0.6, 0.64, 1.3],
                rotation=[0, 0, 0] if not used else [0, 30, 0],
                components=[shape("box", [0.9, 0.14, 0.4], [1, 1, 1, 1])]),
        ]
        out.append(obj("L%d" % i, children=parts))
    return out


def desk_looks(top, used):
    out = []
    for i, color in enumerate(top):
        parts = [
            obj("Desk", position=[0.55, 0.4, 1.1], components=[shape("box", [0.9, 0.8, 0.7], color)]),
            obj("Lamp", position=[0.35, 0.95, 1.2], components=[shape("cylinder", [0.18, 0.3, 0.18], [1, 0.9, 0.6, 1])]),
        ]
        if used:
            parts.append(obj("Mess", position=[0.7, 0.84, 0.95], rotation=[0, 25, 0],
                             components=[shape("box", [0.35, 0.06, 0.28], [0.85, 0.85, 0.8, 1])]))
        out.append(obj("L%d" % i, children=parts))
    return out


def wardrobe_looks(color_list, used):
    out = []
    for i, color in enumerate(color_list):
        parts = [obj("Wardrobe", position=[-0.6, 0.6, 0.0], components=[shape("box", [0.6, 1.2, 1.2], color)])]
        if used:
            parts.append(obj("Towel", position=[0.0, 0.05, 0.3], components=[shape("box", [0.5, 0.06, 0.4], [0.95, 0.95, 1, 1])]))
        out.append(obj("L%d" % i, children=parts))
    return out


def room_prefab(name, large):
    """A 4x4 room whose door side faces local -z. Looks 0 and 1 are the two interior styles."""
    blankets = [[0.86, 0.32, 0.30, 1], [0.28, 0.50, 0.82, 1]]
    used_blankets = [[0.66, 0.36, 0.34, 1], [0.36, 0.46, 0.62, 1]]
    items = [
        furniture_item("Bed", [0.3, 0, -0.3], bed_looks(blankets, False), bed_looks(used_blankets, True)),
        furniture_item("Desk", [1.1, 0, 0.0], desk_looks([[0.72, 0.52, 0.34, 1], [0.95, 0.95, 0.95, 1]], False),
                       desk_looks([[0.62, 0.46, 0.32, 1], [0.8, 0.8, 0.8, 1]], True)),
    ]
    # Spots sit inside the room, apart from each other; looks are offset from them.
    items[0]["position"] = [-0.1, 0, -0.2]
    items[1]["position"] = [1.0, 0, -0.9]
    if large:
        items.append(furniture_item("Wardrobe", [-1.2, 0, -1.2],
                                    wardrobe_looks([[0.55, 0.36, 0.24, 1], [0.3, 0.3, 0.34, 1]], False),
                                    wardrobe_looks([[0.5, 0.34, 0.24, 1], [0.3, 0.3, 0.34, 1]], True)))
        # Keep the wardrobe against the left wall.
        items[2]["children"][1]["children"][0]["children"][0]["position"] = [-0.55, 0.6, 0.6]
        items[2]["children"][1]["children"][1]["children"][0]["position"] = [-0.55, 0.6, 0.6]
        items[2]["children"][2]["children"][0]["children"][0]["position"] = [-0.55, 0.6, 0.6]
        items[2]["children"][2]["children"][1]["children"][0]["position"] = [-0.55, 0.6, 0.6]

    walls = obj("Walls", children=[
        obj("Back", position=[0, 0.65, 2.0], components=[shape("box", [4.2, 1.3, 0.2], WALL)]),
        obj("Left", position=[-2.0, 0.65, 0.3], components=[shape("box", [0.2, 1.3, 3.6], WALL)]),
        obj("Right", position=[2.0, 0.65, 0.3], components=[shape("box", [0.2, 1.3, 3.6], WALL)]),
        obj("FrontL", position=[-1.5, 0.65, -1.9], components=[shape("box", [1.0, 1.3, 0.2], WALL)]),
        obj("FrontR", position=[1.5, 0.65, -1.9], components=[shape("box", [1.0, 1.3, 0.2], WALL)]),
        obj("Trim", position=[0, 1.35, -1.9], components=[shape("box", [4.2, 0.12, 0.24], WALL_TRIM)]),
    ])
    inside = [
        obj("Style0", children=[obj("Paper", position=[0, 0.65, 1.88], components=[shape("box", [3.8, 1.2, 0.04], [0.95, 0.82, 0.70, 1])])]),
        obj("Style1", children=[obj("Paper", position=[0, 0.65, 1.88], components=[shape("box", [3.8, 1.2, 0.04], [0.70, 0.84, 0.92, 1])])]),
    ]
    view = {
        "type": "RoomView", "_hudView": "./Hud", "_itemBuyUpdateView": "./BuySpot", "_meshesHolder": "./Meshes",
        "_cameraAngleSign": 0, "_config": {"Number": 0, "Area": 1, "Lvls": [{"PriceUpdate": 10}]},
        "_items": ["./Meshes/" + i["name"] for i in items], "_itemCashPileView": "./CashSpot",
        "_cashPileView": "./CashSpot/Pile",
        "_insideWalls": "./Meshes/Inside", "_lightDark": "./Meshes/Dark", "_customerPosition": "./Meshes/Lie",
        "_wallsHiddenStateHolder": "./Outline", "_wallsPurchasedStateHolder": "./Built",
    }
    return {"object": obj(name, components=[view], children=[
        sign([0, 0, -2.9]),
        obj("BuySpot", position=[0, 0, -2.9], components=[{"type": "ItemView", "_type": "BuyUpdate"}]),
        cash_spot([1.5, 0, -2.7], 90),
        obj("Meshes", children=[
            obj("Carpet", position=[0, 0.03, 0.05], components=[shape("box", [3.8, 0.04, 3.7], [0.78, 0.36, 0.32, 1], shadow=False)]),
            # The guest stops at the foot of the bed facing out; lying down puts the body 1.5 behind,
            # on the middle of the mattress with the head on the pillow.
            obj("Lie", position=[-1.0, 0, -1.0], rotation=[0, 180, 0]),
            obj("Dark", active=False, position=[0, 0.7, 0.05], components=[shape("box", [3.8, 1.3, 3.7], [0.05, 0.05, 0.2, 0.35], shadow=False)]),
            obj("Inside", components=[{"type": "ConstructionInsideView", "_meshes": ["./Style0", "./Style1"],
                                       "_icons": ["RoomStyleWarm", "RoomStyleCool"]}], children=inside),
        ] + items),
        obj("Outline", children=[looks("Floor", [obj("Lvl1", children=[
            obj("Edge", position=[0, 0.15, 2.0], components=[shape("box", [4.2, 0.3, 0.2], OUTLINE)]),
            obj("EdgeL", position=[-2.0, 0.15, 0.0], components=[shape("box", [0.2, 0.3, 4.0], OUTLINE)]),
            obj("EdgeR", position=[2.0, 0.15, 0.0], components=[shape("box", [0.2, 0.3, 4.0], OUTLINE)]),
        ])])]),
        obj("Built", children=[looks("Shell", [obj("Lvl1", children=[walls])])]),
        # Walls that the navigation bake sees whether the room is built or not.
        obj("Collision", children=[
            obj("Back", position=[0, 0.65, 2.0], components=[shape("box", [4.2, 1.3, 0.2], INVISIBLE, nav="obstacle")]),
            obj("Left", position=[-2.0, 0.65, 0.3], components=[shape("box", [0.2, 1.3, 3.6], INVISIBLE, nav="obstacle")]),
            obj("Right", position=[2.0, 0.65, 0.3], components=[shape("box", [0.2, 1.3, 3.6], INVISIBLE, nav="obstacle")]),
            obj("FrontL", position=[-1.5, 0.65, -1.9], components=[shape("box", [1.0, 1.3, 0.2], INVISIBLE, nav="obstacle")]),
            obj("FrontR", position=[1.5, 0.65, -1.9], components=[shape("box", [1.0, 1.3, 0.2], INVISIBLE, nav="obstacle")]),
        ]),
    ])}


def room_record(number, area, price, target, reward, upgrade_reward, stay, fees):
    lvls = []
    for price_update, target_update, clean, entrance, stay_fee in fees:
        lvls.append({"PriceUpdate": price_update, "TargetUpdateProgress": target_update, "CleaningTime": clean,
                     "EntranceFee": entrance, "StayFee": stay_fee})
    return {"Number": number, "Area": area, "PricePurchase": price, "TargetPurchaseProgress": target,
            "PurchaseProgressReward": reward, "UpdateProgressReward": upgrade_reward, "StayDuration": stay, "Lvls": lvls}


def room(name, prefab, record, position, rotation):
    return {"prefab": "Prefabs/" + prefab, "name": name, "position": position, "rotation": [0, rotation, 0],
            "overrides": {"": {"components": {"RoomView": {"_config": {"$record": record}}}}}}


def floor_looks(name, center, size, colors):
    meshes = [obj("Lvl%d" % (i + 1), components=[shape("box", size, c, nav="walkable", shadow=False)])
              for i, c in enumerate(colors)]
    return obj(name, position=center, components=[
        {"type": "ConstructionItemView", "_meshes": ["./" + m["name"] for m in meshes]}], children=meshes)


def wall_group(name, center, size, color, nav="obstacle"):
    return obj(name, position=center, components=[{"type": "ConstructionItemView", "_meshes": ["./Lvl1"]}],
               children=[obj("Lvl1", components=[shape("box", size, color, nav=nav)])])


def hiding_wall(name, neighbour, center, size):
    return obj(name, position=center, components=[
        {"type": "HotelWallView", "_hideOnArea": neighbour, "_walls": "."},
        {"type": "ConstructionItemView", "_meshes": ["./Lvl1"]}],
        children=[obj("Lvl1", components=[shape("box", size, HIDING, nav="obstacle")])])


def area(name, record, buy_spot, floors, hiding, walls):
    return obj(name, components=[{
        "type": "AreaView", "_hudView": "./Hud", "_itemBuyUpdateView": "./BuySpot", "_config": {"$record": record},
        "_floorsHolder": "./Floors", "_hidingWallsHolder": "./HidingWalls", "_permanentWallsHolder": "./Walls"}],
        children=[sign(buy_spot), obj("BuySpot", position=buy_spot, components=[{"type": "ItemView", "_type": "BuyUpdate"}]),
                  obj("Floors", children=floors), obj("HidingWalls", children=hiding), obj("Walls", children=walls)])


def reception():
    desk_spots = [[-1.3, 0, 4.0], [1.3, 0, 4.0]]
    line = [obj("P%d" % i, position=[0, 0, 2.1 - 1.0 * i]) for i in range(6)]
    desks = []
    for i, spot in enumerate(desk_spots):
        desks.append(obj("Desk%d" % i, position=spot, rotation=[0, 180, 0], components=[
            {"type": "ItemFillBarView", "_type": "ReceptionDesk", "_fillBar": "./Bar"}],
            children=[obj("Bar", position=[0, 2.2, 0], active=False)]))
    return obj("Reception", components=[{
        "type": "ReceptionView", "_hudView": "./Hud", "_itemBuyUpdateView": "./UpgradeSpot", "_meshesHolder": "./Meshes",
        "_line": "./Line", "_config": {"$record": "Reception"}, "_items": ["./Desk0", "./Desk1"],
        "_itemCashPileView": "./CashSpot", "_cashPileView": "./CashSpot/Pile"}], children=[
        # Clear of room 1's buy spot and room 0's pile: a player standing on two spots takes only one.
        sign([-3.0, 0, 0.6]),
        obj("UpgradeSpot", position=[-3.0, 0, 0.6], components=[{"type": "ItemView", "_type": "BuyUpdate"}]),
        cash_spot([4.0, 0, 2.6], 0),
        obj("Meshes", children=[
            obj("Counter", position=[0, 0.55, 3.1], components=[shape("box", [5.0, 1.1, 0.8], [0.55, 0.33, 0.22, 1], nav="obstacle")]),
            obj("Top", position=[0, 1.13, 3.1], components=[shape("box", [5.2, 0.08, 0.95], [0.96, 0.92, 0.84, 1])]),
            obj("Bell", position=[0, 1.25, 2.9], components=[shape("sphere", [0.18, 0.18, 0.18], [0.95, 0.78, 0.25, 1])]),
            obj("Backwall", position=[0, 0.6, 5.6], components=[shape("box", [6.0, 1.2, 0.2], [0.55, 0.33, 0.22, 1], nav="obstacle")]),
            obj("Logo", position=[0, 1.0, 5.45], components=[shape("box", [2.4, 0.5, 0.05], [0.95, 0.78, 0.25, 1])]),
            obj("Rug", position=[0, 0.025, -0.6], components=[shape("box", [1.6, 0.02, 6.4], [0.72, 0.20, 0.22, 1], shadow=False)]),
        ]),
        obj("Line", components=[{"type": "RouteView"}], children=line),
    ] + desks)


# Scene types of the staff characters and the module views; the hotel names them once here.
CLEANER_UNIT_VIEW = "CleanerUnitView"
LOADER_UNIT_VIEW = "LoaderUnitView"
WITH_SUPPLY_MODULES = True
WITH_TOILET_MODULE = True

TILE = [0.80, 0.90, 0.94, 1]
PORCELAIN = [0.98, 0.98, 1.0, 1]
PARTITION = [0.36, 0.62, 0.72, 1]
PAPER = [1.0, 1.0, 0.97, 1]
CAN_RED = [0.86, 0.16, 0.18, 1]
WOOD = [0.62, 0.42, 0.27, 1]
EMPTY_LAMP = [0.95, 0.25, 0.20, 1]


def to_local(origin, yaw, world):
    """A world floor point in the frame of an object at `origin` turned `yaw` degrees."""
    a = math.radians(yaw)
    dx, dz = world[0] - origin[0], world[2] - origin[2]
    # world = origin + x * (cos, -sin) + z * (sin, cos), on (x, z)
    x = dx * math.cos(a) - dz * math.sin(a)
    z = dx * math.sin(a) + dz * math.cos(a)
    return [round(x, 3), world[1] - origin[1], round(z, 3)]


def cabin(name, x, guest_yaw):
    """A cabin whose door is at local z 0; the spot (where paper is handed over) stands before it."""
    def look(full):
        parts = [
            obj("Bowl", position=[0, 0.22, 1.95], components=[shape("cylinder", [0.42, 0.44, 0.5], PORCELAIN)]),
            obj("Lid", position=[0, 0.46, 1.9], components=[shape("cylinder", [0.46, 0.05, 0.52], [0.90, 0.90, 0.92, 1])]),
            obj("Tank", position=[0, 0.7, 2.24], components=[shape("box", [0.5, 0.55, 0.18], PORCELAIN)]),
            obj("Holder", position=[0.62, 0.8, 1.7], components=[shape("box", [0.06, 0.06, 0.3], [0.7, 0.7, 0.74, 1])]),
        ]
        if full:
            parts.append(obj("Roll", position=[0.56, 0.8, 1.7], rotation=[0, 0, 90],
                             components=[shape("cylinder", [0.2, 0.16, 0.2], PAPER)]))
        else:
            parts.append(obj("Tube", position=[0.57, 0.8, 1.7], rotation=[0, 0, 90],
                             components=[shape("cylinder", [0.08, 0.14, 0.08], [0.72, 0.55, 0.36, 1])]))
            parts.append(obj("Lamp", position=[0, 2.05, 0.5], components=[shape("sphere", [0.22, 0.22, 0.22], EMPTY_LAMP, shadow=False)]))
        return [obj("L0", children=parts)]

    return obj(name, position=[x, 0, -0.5], components=[{
        "type": "ItemToiletCabineView", "_type": "DropInventory", "_targetInventory": "ToiletPaper",
        "_available": "./Stocked", "_used": "./Empty", "_fillBar": "./Bar", "_aimTransform": "./Aim",
        "_customerPosition": "./Seat", "_door": "./Door", "_unitAngle": guest_yaw, "_unitAnimationType": 4}],
        children=[
            obj("Bar", position=[0, 2.3, 0.5], active=False),
            obj("Aim", position=[0.56, 0.8, 1.7]),
            obj("Seat", position=[0, 0, 1.75]),
            # Hinged on the left post; it opens outward.
            obj("Door", position=[-0.5, 0, 0.5], children=[
                obj("Leaf", position=[0.5, 0.85, 0], components=[shape("box", [0.98, 1.5, 0.05], [0.96, 0.84, 0.62, 1])]),
                obj("Knob", position=[0.88, 0.85, -0.05], components=[shape("sphere", [0.07, 0.07, 0.07], [0.85, 0.7, 0.3, 1], shadow=False)]),
            ]),
            looks("Stocked", look(True)),
            looks("Empty", look(False)),
        ])


def toilet_block(name, record, origin, yaw, cabins, buy_world, cash_world, queue_world):
    """A row of cabins whose doors face local -z, with its queue, pile and buy spot (given on the floor)."""
    width = 1.5 * cabins
    xs = [-width / 2 + 0.75 + 1.5 * i for i in range(cabins)]
    guest_yaw = (yaw + 180) % 360
    walls = [("Back", [0, 0.9, 1.85], [width + 0.1, 1.8, 0.1])]
    for i in range(cabins + 1):
        walls.append(("Side%d" % i, [-width / 2 + 1.5 * i, 0.9, 0.92], [0.1, 1.8, 1.95]))
    for i, x in enumerate(xs):
        walls.append(("PostL%d" % i, [x - 0.625, 0.9, 0], [0.25, 1.8, 0.1]))
        walls.append(("PostR%d" % i, [x + 0.625, 0.9, 0], [0.25, 1.8, 0.1]))
    shell = [obj(n, position=c, components=[shape("box", s, PARTITION)]) for n, c, s in walls]
    shell.append(obj("Lintel", position=[0, 1.88, 0], components=[shape("box", [width + 0.1, 0.16, 0.14], WALL_TRIM)]))
    items = [cabin("Cabin%d" % i, x, guest_yaw) for i, x in enumerate(xs)]
    buy = to_local(origin, yaw, buy_world)
    cash = to_local(origin, yaw, cash_world)
    line = [obj("P%d" % i, position=to_local(origin, yaw, p)) for i, p in enumerate(queue_world)]
    view = {
        "type": "ToiletView", "_hudView": "./Hud", "_itemBuyUpdateView": "./BuySpot", "_meshesHolder": "./Meshes",
        "_line": "./Line", "_config": {"$record": record}, "_items": ["./Meshes/" + c["name"] for c in items],
        "_itemCashPileView": "./CashSpot", "_cashPileView": "./CashSpot/Pile",
        "_wallsHiddenStateHolder": "./Outline", "_wallsPurchasedStateHolder": "./Built"}
    return obj(name, position=origin, rotation=[0, yaw, 0], components=[view], children=[
        sign(buy),
        obj("BuySpot", position=buy, components=[{"type": "ItemView", "_type": "BuyUpdate"}]),
        cash_spot(cash, 0),
        obj("Line", components=[{"type": "RouteView"}], children=line),
        obj("Meshes", children=[
            obj("Tiles", position=[0, 0.02, 0.92], components=[shape("box", [width, 0.04, 1.85], TILE, shadow=False)]),
            obj("Mat", position=[0, 0.015, -0.7], components=[shape("box", [width, 0.03, 1.0], [0.55, 0.72, 0.78, 1], shadow=False)]),
            obj("Label", position=[0, 2.3, 0], components=[{"type": "Text", "text": "WC", "fontSize": 28, "alignment": "Center"}]),
        ] + items),
        obj("Outline", children=[looks("Floor", [obj("Lvl1", children=[
            obj("Edge", position=[0, 0.15, 1.85], components=[shape("box", [width + 0.1, 0.3, 0.1], OUTLINE)]),
            obj("EdgeL", position=[-width / 2, 0.15, 0.92], components=[shape("box", [0.1, 0.3, 1.95], OUTLINE)]),
            obj("EdgeR", position=[width / 2, 0.15, 0.92], components=[shape("box", [0.1, 0.3, 1.95], OUTLINE)]),
        ])])]),
        obj("Built", children=[looks("Shell", [obj("Lvl1", children=shell)])]),
        # What the navigation bake sees whether the block is built or not.
        obj("Collision", children=[obj(n, position=c, components=[shape("box", s, INVISIBLE, nav="obstacle")])
                                   for n, c, s in walls]),
    ])


def toilet_record(number, area, price, target, reward, fee, stay):
    return {"Number": number, "Area": area, "PricePurchase": price, "TargetPurchaseProgress": target,
            "PurchaseProgressReward": reward, "StayFee": fee, "StayDuration": stay}


def supply_store(origin):
    """Shelves against the wall at local +z: paper, a soda fridge and a bin, with a spot before each."""
    spots = [("Paper", -1.4, "GetInventory", "ToiletPaper", [-1.4, 1.05, 0.7]),
             ("Soda", 0.0, "GetInventory", "SodaCan", [0.0, 1.0, 0.65]),
             ("Bin", 1.5, "DropInventory", "None", [1.5, 0.6, 0.7])]
    items = []
    for name, x, kind, inventory, aim in spots:
        items.append(obj(name, position=[x, 0, 0], components=[
            {"type": "ItemUtilityView", "_type": kind, "_inventory": inventory, "_aimTransform": "./Aim"}], children=[
            obj("Aim", position=[0, aim[1], aim[2]])]))
    # Shown with the store: the spots answer while it is hidden, but nothing invites the player there.
    markers = [obj("Marker" + name, position=[x, 0.02, 0],
                   components=[shape("cylinder", [0.8, 0.02, 0.8], [0.98, 0.86, 0.55, 0.8], shadow=False)])
               for name, x, _, _, _ in spots]
    rolls = []
    for row, y in enumerate((0.55, 1.05, 1.5)):
        for col in range(3):
            rolls.append(obj("Roll%d%d" % (row, col), position=[-1.7 + 0.3 * col, y, 0.7],
                             components=[shape("cylinder", [0.24, 0.26, 0.24], PAPER)]))
    cans = []
    for row, y in enumerate((0.6, 1.05)):
        for col in range(4):
            cans.append(obj("Can%d%d" % (row, col), position=[-0.33 + 0.22 * col, y, 0.52],
                            components=[shape("cylinder", [0.14, 0.24, 0.14], CAN_RED, shadow=False)]))
    solids = [("Shelf", [-1.4, 0.75, 0.75], [1.05, 1.5, 0.45]), ("Fridge", [0.0, 0.85, 0.75], [1.0, 1.7, 0.45]),
              ("Bin", [1.5, 0.4, 0.7], [0.6, 0.8, 0.55])]
    outside = []
    for lvl, color in enumerate(([0.93, 0.80, 0.62, 1], [0.95, 0.76, 0.56, 1], [0.98, 0.72, 0.50, 1])):
        outside.append(obj("Lvl%d" % (lvl + 1), children=[
            obj("Left", position=[-2.2, 0.7, 0.45], components=[shape("box", [0.12, 1.4, 1.0], color)]),
            obj("Right", position=[2.25, 0.7, 0.45], components=[shape("box", [0.12, 1.4, 1.0], color)]),
            obj("Board", position=[0, 1.95, 0.95], components=[shape("box", [4.5, 0.45, 0.08], color)]),
        ]))
    return obj("Store", position=origin, components=[{
        "type": "UtilityView", "_sign": 0, "_items": ["./" + i["name"] for i in items],
        "_config": {"$record": "Store"}, "_meshesHolder": "./Meshes", "_outsideWalls": "./Meshes/Outside",
        "_wallsHiddenStateHolder": "./Outline"}], children=items + [
        obj("Meshes", children=[
            obj("Rug", position=[0, 0.015, 0.1], components=[shape("box", [4.4, 0.03, 1.3], [0.84, 0.46, 0.30, 1], shadow=False)]),
            obj("Back", position=[0, 0.9, 1.0], components=[shape("box", [4.5, 1.8, 0.08], WOOD)]),
            obj("Shelf", position=[-1.4, 0.75, 0.75], components=[shape("box", [1.05, 1.5, 0.45], [0.72, 0.52, 0.34, 1])]),
            obj("Fridge", position=[0.0, 0.85, 0.8], components=[shape("box", [1.0, 1.7, 0.4], CAN_RED)]),
            obj("Glass", position=[0.0, 0.85, 0.58], components=[shape("box", [0.86, 1.3, 0.03], [0.85, 0.95, 1.0, 0.45], shadow=False)]),
            obj("Bin", position=[1.5, 0.4, 0.7], components=[shape("cylinder", [0.55, 0.8, 0.55], [0.30, 0.58, 0.36, 1])]),
            obj("Label", position=[0, 2.3, 0.9], components=[{"type": "Text", "text": "SUPPLIES", "fontSize": 24, "alignment": "Center"}]),
            looks("Outside", outside),
        ] + markers + rolls + cans),
        obj("Outline", children=[looks("Crates", [obj("Lvl1", children=[
            obj("CrateA", position=[-1.2, 0.3, 0.7], components=[shape("box", [0.7, 0.6, 0.5], [0.74, 0.58, 0.40, 1])]),
            obj("CrateB", position=[0.3, 0.25, 0.75], components=[shape("box", [0.6, 0.5, 0.45], [0.70, 0.55, 0.38, 1])]),
            obj("Edge", position=[0, 0.1, 1.0], components=[shape("box", [4.5, 0.2, 0.08], OUTLINE)]),
        ])])]),
        # The spots answer while the store is still hidden; its furniture stands in the way either way.
        obj("Collision", children=[obj(n, position=c, components=[shape("box", s, INVISIBLE, nav="obstacle")])
                                   for n, c, s in solids + [("Back", [0, 0.9, 1.0], [4.5, 1.8, 0.08])]]),
    ])


def staff_body(shirt, trousers, skin, hair, extra):
    return obj("Body", children=[
        obj("Legs", position=[0, 0.42, 0], components=[shape("capsule", [0.34, 0.84, 0.26], trousers)]),
        obj("Torso", position=[0, 1.05, 0], components=[shape("capsule", [0.46, 0.72, 0.3], shirt)]),
        obj("Head", position=[0, 1.58, 0], components=[shape("sphere", [0.34, 0.36, 0.34], skin)]),
        obj("Hair", position=[0, 1.7, -0.03], components=[shape("sphere", [0.36, 0.2, 0.36], hair)]),
    ] + extra)


def sparkles():
    """Played when staff are hired or upgraded."""
    return obj("Sparkles", active=False, children=[
        obj("S%d" % i, position=[0.45 * math.cos(i * 1.2566), 1.2 + 0.25 * (i % 2), 0.45 * math.sin(i * 1.2566)],
            components=[shape("sphere", [0.12, 0.12, 0.12], [1.0, 0.88, 0.35, 1], shadow=False)]) for i in range(5)])


def staff_hud(position):
    return sign(position, text_height=2.2)


def cleaner(name, record, home, buy):
    body = staff_body([0.55, 0.78, 0.90, 1], [0.28, 0.34, 0.46, 1], [0.92, 0.76, 0.62, 1], [0.30, 0.20, 0.12, 1], [
        obj("Apron", position=[0, 0.95, 0.16], components=[shape("box", [0.4, 0.55, 0.04], [0.98, 0.98, 0.96, 1])]),
        obj("Mop", position=[0.32, 0.75, 0.1], rotation=[0, 0, 8], components=[shape("box", [0.05, 1.5, 0.05], WOOD)]),
    ])
    unit = obj("Unit", position=home, rotation=[0, 180, 0], components=[
        {"type": "NavAgent", "speed": 2.5}, {"type": "Animator"},
        {"type": CLEANER_UNIT_VIEW, "_localTransform": "./Body", "_animator": ".", "_navAgent": ".",
         "_particles": "./Sparkles"}], children=[body, sparkles()])
    return obj(name, components=[{
        "type": "CleanerView", "_hudView": "./Hud", "_itemBuyUpdateView": "./BuySpot", "_targetItem": "Clean",
        "_config": {"$record": record}, "_unitView": "./Unit"}], children=[
        staff_hud(buy), obj("BuySpot", position=buy, components=[{"type": "ItemView", "_type": "BuyUpdate"}]), unit])


def loader(name, record, home, buy):
    body = staff_body([0.95, 0.55, 0.18, 1], [0.25, 0.30, 0.45, 1], [0.80, 0.62, 0.48, 1], [0.15, 0.12, 0.10, 1], [
        obj("Cap", position=[0, 1.78, 0.05], components=[shape("cylinder", [0.36, 0.1, 0.36], [0.95, 0.55, 0.18, 1])]),
        obj("Hands", position=[0, 1.0, 0.38]),
    ])
    view = {"type": LOADER_UNIT_VIEW, "_localTransform": "./Body", "_animator": ".", "_navAgent": ".",
            "_inventoryHolder": "./Body/Hands", "_particles": "./Sparkles"}
    unit = obj("Unit", position=home, rotation=[0, 180, 0], components=[
        {"type": "NavAgent", "speed": 2.5}, {"type": "Animator"}, view], children=[body, sparkles()])
    return obj(name, components=[{
        "type": "LoaderView", "_hudView": "./Hud", "_itemBuyUpdateView": "./BuySpot", "_targetInventory": "ToiletPaper",
        "_config": {"$record": record}, "_unitView": "./Unit"}], children=[
        staff_hud(buy), obj("BuySpot", position=buy, components=[{"type": "ItemView", "_type": "BuyUpdate"}]), unit])


def staff_record(number, area, price, target, lvls):
    return {"Number": number, "Area": area, "PricePurchase": price, "TargetPurchaseProgress": target,
            "Lvls": [{"TargetUpdateProgress": t, "Price": p, "Speed": s} for t, p, s in lvls]}


def supply_pool(name, count, parts):
    """A pool of one carried supply: an inactive template that the supply logistics borrows and returns."""
    components = [{"type": "InventoryView"}] if WITH_SUPPLY_MODULES else []
    template = obj("Template", active=False, components=components, children=parts)
    return obj(name, components=[{"type": "ComponentPoolFactory", "_template": "./Template", "_count": count,
                                  "_content": "Level/Supplies/Carried"}], children=[template])


def main():
    rooms_small = room_prefab("Room", large=False)
    rooms_large = room_prefab("RoomLarge", large=True)
    for name, doc in (("Room", rooms_small), ("RoomLarge", rooms_large)):
        with open(os.path.join(ROOT, "Prefabs", name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")

    records = {
        "Area1": {"Number": 1, "TargetLvl": 0, "PricePurchase": 0, "Reward": 150},
        "Area2": {"Number": 2, "TargetLvl": 1, "PricePurchase": 300, "Reward": 300},
        "Area3": {"Number": 3, "TargetLvl": 2, "PricePurchase": 900, "Reward": 600},
        "Reception": {"Lvls": [{"TargetUpdateProgress": 0, "ReceptionistCount": 0, "Price": 0},
                               {"TargetUpdateProgress": 4, "ReceptionistCount": 1, "Price": 250},
                               {"TargetUpdateProgress": 12, "ReceptionistCount": 2, "Price": 700}]},
        # number, area, price, progress target, purchase reward, upgrade reward, stay, levels
        # levels: price of upgrading to it, progress target, cleaning time, entrance fee, stay fee
        "Room0": room_record(0, 1, 0, 0, 0, 2, 8, [(0, 0, 1.2, 6, 8), (80, 2, 1.0, 9, 12), (200, 6, 0.8, 13, 18)]),
        "Room1": room_record(1, 1, 60, 0, 3, 2, 8, [(0, 0, 1.2, 6, 8), (100, 3, 1.0, 9, 12), (220, 7, 0.8, 13, 18)]),
        "Room2": room_record(2, 1, 120, 2, 3, 2, 9, [(0, 0, 1.3, 7, 9), (110, 4, 1.1, 10, 14), (240, 8, 0.9, 14, 20)]),
        "Room3": room_record(3, 2, 200, 12, 4, 3, 10, [(0, 0, 1.4, 9, 12), (240, 14, 1.2, 13, 17), (480, 18, 1.0, 18, 24)]),
        "Room4": room_record(4, 2, 260, 14, 4, 3, 10, [(0, 0, 1.4, 9, 12), (260, 16, 1.2, 13, 17), (520, 20, 1.0, 18, 24)]),
        "Room5": room_record(5, 2, 320, 16, 5, 3, 11, [(0, 0, 1.5, 10, 14), (300, 18, 1.3, 15, 20), (600, 22, 1.1, 20, 28)]),
        "Room6": room_record(6, 3, 500, 30, 6, 4, 12, [(0, 0, 1.6, 14, 18), (420, 32, 1.4, 19, 25), (800, 36, 1.2, 26, 34)]),
        "Room7": room_record(7, 3, 650, 34, 6, 4, 12, [(0, 0, 1.6, 14, 18), (460, 36, 1.4, 19, 25), (900, 40, 1.2, 26, 34)]),
        # number, area, price, progress target, purchase reward, fee, stay
        "Toilet1": toilet_record(1, 1, 150, 3, 3, 5, 4),
        "Toilet2": toilet_record(2, 2, 350, 16, 4, 7, 4),
        "Store": {"Area": 1, "TargetPurchaseProgress": 3},
        # number, area, price, progress target, levels: (progress target, price, speed)
        "Cleaner1": staff_record(1, 1, 200, 8, [(0, 0, 2.6), (12, 250, 3.3), (20, 400, 4.0)]),
        "Cleaner2": staff_record(2, 2, 400, 22, [(0, 0, 2.6), (26, 350, 3.3), (34, 500, 4.0)]),
        "Loader1": staff_record(1, 1, 250, 10, [(0, 0, 2.6), (16, 300, 3.3), (26, 450, 4.0)]),
    }

    areas = [
        area("Area1", "Area1", [0, 0, -4.6],
             floors=[floor_looks("Floor", [0, -0.1, 0], [18, 0.2, 12], [FLOOR_LOBBY, [0.95, 0.88, 0.70, 1], [0.98, 0.90, 0.68, 1]])],
             hiding=[hiding_wall("ToArea2", 2, [0, 0.65, 6.0], [18, 1.3, 0.3]),
                     hiding_wall("ToArea3", 3, [9.0, 0.65, 0], [0.3, 1.3, 12])],
             walls=[wall_group("FrontL", [-5.5, 0.65, -6.0], [7, 1.3, 0.3], WALL),
                    wall_group("FrontR", [5.5, 0.65, -6.0], [7, 1.3, 0.3], WALL),
                    wall_group("Left", [-9.0, 0.65, 0], [0.3, 1.3, 12], WALL)]),
        area("Area2", "Area2", [3.6, 0, 4.4],
             floors=[floor_looks("Floor", [0, -0.1, 11], [18, 0.2, 10], [FLOOR_WING, [0.88, 0.80, 0.92, 1], [0.90, 0.82, 0.94, 1]])],
             hiding=[hiding_wall("ToArea3", 3, [9.0, 0.65, 11], [0.3, 1.3, 10])],
             walls=[wall_group("Back", [0, 0.65, 16.0], [18, 1.3, 0.3], WALL),
                    wall_group("Left", [-9.0, 0.65, 11], [0.3, 1.3, 10], WALL)]),
        area("Area3", "Area3", [7.6, 0, -1.5],
             floors=[floor_looks("Floor", [14, -0.1, 5], [10, 0.2, 22], [FLOOR_ANNEX, [0.78, 0.90, 0.84, 1], [0.76, 0.92, 0.84, 1]])],
             hiding=[],
             walls=[wall_group("Right", [19.0, 0.65, 5], [0.3, 1.3, 22], WALL),
                    wall_group("Back", [14, 0.65, 16.0], [10, 1.3, 0.3], WALL),
                    wall_group("Front", [14, 0.65, -6.0], [10, 1.3, 0.3], WALL)]),
    ]
    rooms = [
        room("Room0", "Room", "Room0", [-6.8, 0, -2.6], 270),
        room("Room1", "Room", "Room1", [-6.8, 0, 2.4], 270),
        room("Room2", "RoomLarge", "Room2", [6.8, 0, -2.6], 90),
        room("Room3", "Room", "Room3", [-6.8, 0, 8.6], 270),
        room("Room4", "RoomLarge", "Room4", [-6.8, 0, 13.4], 270),
        room("Room5", "Room", "Room5", [6.8, 0, 9.6], 90),
        room("Room6", "RoomLarge", "Room6", [12.0, 0, 13.6], 0),
        room("Room7", "Room", "Room7", [16.4, 0, 13.6], 0),
    ]
    toilets = [
        toilet_block("Toilet1", "Toilet1", [6.9, 0, 1.8], 90, 2, buy_world=[5.3, 0, 1.8], cash_world=[5.5, 0, 0.1],
                     queue_world=[[5.3, 0, 2.7], [5.3, 0, 1.8], [5.3, 0, 0.9]]),
        toilet_block("Toilet2", "Toilet2", [0, 0, 13.9], 0, 3, buy_world=[0, 0, 11.9], cash_world=[3.2, 0, 13.4],
                     queue_world=[[0, 0, 12.4], [0, 0, 11.5], [0, 0, 10.6], [0, 0, 9.7]]),
    ]
    staff = [
        cleaner("Cleaner1", "Cleaner1", home=[-3.8, 0, -5.3], buy=[-2.7, 0, -4.5]),
        cleaner("Cleaner2", "Cleaner2", home=[1.8, 0, 6.9], buy=[2.9, 0, 7.6]),
        loader("Loader1", "Loader1", home=[8.4, 0, 3.95], buy=[7.3, 0, 3.9]),
    ]
    looks_pools = obj("Looks", children=[
        character("Tourist", 0, [0.95, 0.55, 0.25, 1], [0.25, 0.35, 0.55, 1], [0.96, 0.80, 0.66, 1], [0.35, 0.22, 0.12, 1], 4),
        character("Business", 0, [0.30, 0.33, 0.40, 1], [0.20, 0.20, 0.24, 1], [0.80, 0.62, 0.48, 1], [0.12, 0.10, 0.08, 1], 3),
        character("Lady", 1, [0.86, 0.35, 0.55, 1], [0.95, 0.90, 0.85, 1], [0.98, 0.84, 0.72, 1], [0.85, 0.62, 0.25, 1], 4),
        character("Granny", 1, [0.55, 0.70, 0.55, 1], [0.45, 0.40, 0.50, 1], [0.94, 0.82, 0.74, 1], [0.88, 0.88, 0.90, 1], 3),
        character("Staff", 0, [0.75, 0.15, 0.20, 1], [0.15, 0.15, 0.18, 1], [0.90, 0.72, 0.58, 1], [0.20, 0.14, 0.10, 1], 2),
    ])
    level = obj("Level", components=[
        {"type": "LevelView", "_unitSpawnPoint": "./Points/Spawn", "_unitRemovePoint": "./Points/Remove"},
        {"type": "EntityModuleView"},
        {"type": "ReceptionModuleView", "ReceptionView": "./Reception",
         "Customers": ["./Looks/Tourist", "./Looks/Business", "./Looks/Lady", "./Looks/Granny"],
         "Receptionist": "./Looks/Staff"}]
        + ([{"type": "ToiletModuleView"}] if WITH_TOILET_MODULE else [])
        + ([{"type": "UtilityModuleView", "_toiletPaperPool": "./Supplies/PaperPool",
             "_sadaCanPool": "./Supplies/SodaPool"}] if WITH_SUPPLY_MODULES else []), children=[
        looks_pools,
        obj("Guests"),
        obj("Sun", rotation=[55, 35, 0], components=[{"type": "Light", "color": [1, 0.96, 0.88], "intensity": 1.0,
                                                        "ambientColor": [0.48, 0.46, 0.50]}]),
        obj("Points", children=[obj("Spawn", position=[0, 0, -13.5]), obj("Remove", position=[1.2, 0, -14.5])]),
        obj("Street", children=[
            obj("Walk", position=[0, -0.1, -11], components=[shape("box", [5, 0.2, 10], FLOOR_STREET, nav="walkable", shadow=False)]),
            obj("Awning", position=[0, 2.7, -6.6], components=[shape("box", [4.6, 0.15, 1.2], [0.80, 0.25, 0.25, 1])]),
            obj("PlanterL", position=[-2.0, 0.35, -7.2], components=[shape("box", [0.7, 0.7, 0.7], [0.45, 0.32, 0.22, 1], nav="obstacle")]),
            obj("PlanterR", position=[2.0, 0.35, -7.2], components=[shape("box", [0.7, 0.7, 0.7], [0.45, 0.32, 0.22, 1], nav="obstacle")]),
            obj("BushL", position=[-2.0, 0.95, -7.2], components=[shape("sphere", [0.8, 0.8, 0.8], [0.30, 0.62, 0.32, 1])]),
            obj("BushR", position=[2.0, 0.95, -7.2], components=[shape("sphere", [0.8, 0.8, 0.8], [0.30, 0.62, 0.32, 1])]),
        ]),
        obj("Areas", children=areas),
        obj("Rooms", children=rooms),
        obj("Toilets", children=toilets),
        supply_store([6.6, 0, 4.9]),
        obj("Staff", children=staff),
        obj("Supplies", children=[
            supply_pool("PaperPool", 6, [
                obj("Roll", components=[shape("cylinder", [0.26, 0.24, 0.26], PAPER)]),
                obj("Core", position=[0, 0.122, 0], components=[shape("cylinder", [0.09, 0.01, 0.09], [0.72, 0.55, 0.36, 1], shadow=False)])]),
            supply_pool("SodaPool", 4, [
                obj("Can", components=[shape("cylinder", [0.14, 0.24, 0.14], CAN_RED)]),
                obj("Lid", position=[0, 0.125, 0], components=[shape("cylinder", [0.13, 0.01, 0.13], [0.82, 0.82, 0.86, 1], shadow=False)])]),
            obj("Carried"),
        ]),
        reception(),
    ])
    scene = {"name": "Hotel1", "records": records, "objects": [level]}
    with open(os.path.join(ROOT, "scenes", "Hotel1.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
