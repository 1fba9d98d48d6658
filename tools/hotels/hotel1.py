# Hotel 1: a small seaside inn. The lobby (area 1) opens onto the street at the front (-z); the wing
# (area 2) lies behind it and the annex (area 3) to its right, where the elevator to hotel 2 stands.
#
# Data only: tools/make-hotels reads this record and writes assets/scenes/Hotel1.json and the room
# prefabs below. Positions are world floor points [x, y, z] (or [x, z] for floors and walls); yaw is
# in degrees; prices, fees and rewards are whole cash amounts, times are seconds.

HOTEL = {
    "index": 1,
    "look": {},  # the house look (tools/make-hotels, DEFAULT_LOOK)

    # Room styles; each piece of furniture is a cleaning spot with one look per interior. `at` is where
    # the piece stands in the room (door side -z), `spot` where the player stands to clean it: just before
    # the piece on the side the player comes from.
    "room_prefabs": [
        {"name": "Room", "carpet": [0.78, 0.36, 0.32, 1],
         "interiors": [{"icon": "RoomStyleWarm", "paper": [0.95, 0.82, 0.70, 1]},
                       {"icon": "RoomStyleCool", "paper": [0.70, 0.84, 0.92, 1]}],
         "furniture": [
             {"kind": "bed", "spot": [0.0, 0, -0.2],
              "clean": [[0.86, 0.32, 0.30, 1], [0.28, 0.50, 0.82, 1]],
              "used": [[0.66, 0.36, 0.34, 1], [0.36, 0.46, 0.62, 1]]},
             {"kind": "desk", "spot": [1.55, 0, -0.5],
              "clean": [[0.72, 0.52, 0.34, 1], [0.95, 0.95, 0.95, 1]],
              "used": [[0.62, 0.46, 0.32, 1], [0.8, 0.8, 0.8, 1]]},
         ]},
        {"name": "RoomLarge", "carpet": [0.78, 0.36, 0.32, 1],
         "interiors": [{"icon": "RoomStyleWarm", "paper": [0.95, 0.82, 0.70, 1]},
                       {"icon": "RoomStyleCool", "paper": [0.70, 0.84, 0.92, 1]}],
         "furniture": [
             {"kind": "bed", "spot": [0.0, 0, -0.2],
              "clean": [[0.86, 0.32, 0.30, 1], [0.28, 0.50, 0.82, 1]],
              "used": [[0.66, 0.36, 0.34, 1], [0.36, 0.46, 0.62, 1]]},
             {"kind": "desk", "spot": [1.55, 0, -0.5],
              "clean": [[0.72, 0.52, 0.34, 1], [0.95, 0.95, 0.95, 1]],
              "used": [[0.62, 0.46, 0.32, 1], [0.8, 0.8, 0.8, 1]]},
             # Against the right wall behind the desk, its doors to the room.
             {"kind": "wardrobe", "spot": [0.95, 0, 1.3], "at": [1.6, 0, 1.3],
              "clean": [[0.55, 0.36, 0.24, 1], [0.3, 0.3, 0.34, 1]],
              "used": [[0.5, 0.34, 0.24, 1], [0.3, 0.3, 0.34, 1]]},
         ]},
    ],

    "street": {"door_x": 0, "front_z": -6},

    # target_lvl: the hotel level that opens the area; reward: cash paid when that level is reached.
    # Area 2's spot stands in the corner past the desk's back wall, off the way round the desk.
    "areas": [
        {"number": 1, "target_lvl": 0, "price": 0, "reward": 150, "buy_spot": [0, 0, -4.6],
         "floor": {"center": [0, 0], "size": [18, 12],
                   "colors": [[0.93, 0.86, 0.74, 1], [0.95, 0.88, 0.70, 1], [0.98, 0.90, 0.68, 1]]},
         "hiding_walls": [{"name": "ToArea2", "opens_with": 2, "from": [-9, 6], "to": [9, 6]},
                          {"name": "ToArea3", "opens_with": 3, "from": [9, -6], "to": [9, 6]}],
         "walls": [{"name": "FrontL", "from": [-9, -6], "to": [-2, -6]},
                   {"name": "FrontR", "from": [2, -6], "to": [9, -6]},
                   {"name": "Left", "from": [-9, -6], "to": [-9, 6]}]},
        {"number": 2, "target_lvl": 1, "price": 300, "reward": 700, "buy_spot": [3.8, 0, 5.4],
         "floor": {"center": [0, 11], "size": [18, 10],
                   "colors": [[0.86, 0.80, 0.90, 1], [0.88, 0.80, 0.92, 1], [0.90, 0.82, 0.94, 1]]},
         "hiding_walls": [{"name": "ToArea3", "opens_with": 3, "from": [9, 6], "to": [9, 16]}],
         "walls": [{"name": "Back", "from": [-9, 16], "to": [9, 16]},
                   {"name": "Left", "from": [-9, 6], "to": [-9, 16]}]},
        {"number": 3, "target_lvl": 2, "price": 900, "reward": 600, "buy_spot": [7.6, 0, -1.5],
         "floor": {"center": [14, 5], "size": [10, 22],
                   "colors": [[0.80, 0.89, 0.84, 1], [0.78, 0.90, 0.84, 1], [0.76, 0.92, 0.84, 1]]},
         "walls": [{"name": "Right", "from": [19, -6], "to": [19, 16]},
                   {"name": "Back", "from": [9, 16], "to": [19, 16]},
                   {"name": "Front", "from": [9, -6], "to": [19, -6]}]},
    ],

    "reception": {
        "levels": [{"progress_target": 0, "receptionists": 0, "price": 0},
                   {"progress_target": 4, "receptionists": 1, "price": 250},
                   {"progress_target": 12, "receptionists": 2, "price": 550}]},

    # price: cash to buy; progress_target: hotel progress at which it shows; purchase_reward and
    # upgrade_reward: progress points; stay: seconds a guest sleeps. Levels: the price of upgrading to
    # it, the progress it waits for, cleaning time per piece, the entrance and stay fees.
    "rooms": [
        {"number": 0, "prefab": "Room", "area": 1, "position": [-6.8, 0, -2.6], "yaw": 270,
         "price": 0, "progress_target": 0, "purchase_reward": 0, "upgrade_reward": 2, "stay": 8,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.2, "entrance_fee": 6, "stay_fee": 8},
                    {"price": 80, "progress_target": 2, "cleaning_time": 1.0, "entrance_fee": 9, "stay_fee": 12},
                    {"price": 200, "progress_target": 6, "cleaning_time": 0.8, "entrance_fee": 13, "stay_fee": 18}]},
        {"number": 1, "prefab": "Room", "area": 1, "position": [-6.8, 0, 2.4], "yaw": 270,
         "price": 60, "progress_target": 0, "purchase_reward": 3, "upgrade_reward": 2, "stay": 8,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.2, "entrance_fee": 6, "stay_fee": 8},
                    {"price": 100, "progress_target": 3, "cleaning_time": 1.0, "entrance_fee": 9, "stay_fee": 12},
                    {"price": 220, "progress_target": 7, "cleaning_time": 0.8, "entrance_fee": 13, "stay_fee": 18}]},
        {"number": 2, "prefab": "RoomLarge", "area": 1, "position": [6.8, 0, -2.6], "yaw": 90,
         "price": 120, "progress_target": 2, "purchase_reward": 3, "upgrade_reward": 2, "stay": 9,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.3, "entrance_fee": 7, "stay_fee": 9},
                    {"price": 110, "progress_target": 4, "cleaning_time": 1.1, "entrance_fee": 10, "stay_fee": 14},
                    {"price": 240, "progress_target": 8, "cleaning_time": 0.9, "entrance_fee": 14, "stay_fee": 20}]},
        {"number": 3, "prefab": "Room", "area": 2, "position": [-6.8, 0, 8.6], "yaw": 270,
         "price": 160, "progress_target": 12, "purchase_reward": 4, "upgrade_reward": 3, "stay": 10,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.4, "entrance_fee": 9, "stay_fee": 12},
                    {"price": 120, "progress_target": 14, "cleaning_time": 1.2, "entrance_fee": 13, "stay_fee": 17},
                    {"price": 240, "progress_target": 18, "cleaning_time": 1.0, "entrance_fee": 18, "stay_fee": 24}]},
        {"number": 4, "prefab": "RoomLarge", "area": 2, "position": [-6.8, 0, 13.4], "yaw": 270,
         "price": 200, "progress_target": 14, "purchase_reward": 4, "upgrade_reward": 3, "stay": 10,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.4, "entrance_fee": 9, "stay_fee": 12},
                    {"price": 130, "progress_target": 16, "cleaning_time": 1.2, "entrance_fee": 13, "stay_fee": 17},
                    {"price": 260, "progress_target": 20, "cleaning_time": 1.0, "entrance_fee": 18, "stay_fee": 24}]},
        {"number": 5, "prefab": "Room", "area": 2, "position": [6.8, 0, 9.6], "yaw": 90,
         "price": 240, "progress_target": 16, "purchase_reward": 5, "upgrade_reward": 3, "stay": 11,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.5, "entrance_fee": 10, "stay_fee": 14},
                    {"price": 140, "progress_target": 18, "cleaning_time": 1.3, "entrance_fee": 15, "stay_fee": 20},
                    {"price": 280, "progress_target": 22, "cleaning_time": 1.1, "entrance_fee": 20, "stay_fee": 28}]},
        {"number": 6, "prefab": "RoomLarge", "area": 3, "position": [12.0, 0, 13.6], "yaw": 0,
         "price": 500, "progress_target": 30, "purchase_reward": 6, "upgrade_reward": 4, "stay": 12,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.6, "entrance_fee": 14, "stay_fee": 18},
                    {"price": 420, "progress_target": 32, "cleaning_time": 1.4, "entrance_fee": 19, "stay_fee": 25},
                    {"price": 800, "progress_target": 36, "cleaning_time": 1.2, "entrance_fee": 26, "stay_fee": 34}]},
        {"number": 7, "prefab": "Room", "area": 3, "position": [16.4, 0, 13.6], "yaw": 0,
         "price": 650, "progress_target": 34, "purchase_reward": 6, "upgrade_reward": 4, "stay": 12,
         "levels": [{"price": 0, "progress_target": 0, "cleaning_time": 1.6, "entrance_fee": 14, "stay_fee": 18},
                    {"price": 460, "progress_target": 36, "cleaning_time": 1.4, "entrance_fee": 19, "stay_fee": 25},
                    {"price": 900, "progress_target": 40, "cleaning_time": 1.2, "entrance_fee": 26, "stay_fee": 34}]},
    ],

    # A row of cabins facing the buy spot; fee per visit, stay in seconds; queue places in order.
    "toilets": [
        {"number": 1, "area": 1, "price": 150, "progress_target": 3, "purchase_reward": 3, "fee": 5, "stay": 4,
         "position": [6.9, 0, 1.8], "yaw": 90, "cabins": 2, "buy_spot": [5.3, 0, 1.8], "cash_spot": [5.5, 0, 0.1],
         "queue": [[5.3, 0, 2.7], [5.3, 0, 1.8], [5.3, 0, 0.9]]},
        {"number": 2, "area": 2, "price": 280, "progress_target": 16, "purchase_reward": 4, "fee": 7, "stay": 4,
         "position": [0, 0, 13.9], "yaw": 0, "cabins": 3, "buy_spot": [0, 0, 11.9], "cash_spot": [3.2, 0, 13.4],
         "queue": [[0, 0, 12.4], [0, 0, 11.5], [0, 0, 10.6], [0, 0, 9.7]]},
    ],

    "store": {"area": 1, "progress_target": 3, "position": [6.6, 0, 4.9]},

    # Staff levels: the progress each waits for, its price and the walking speed it gives.
    "cleaners": [
        {"number": 1, "area": 1, "price": 200, "progress_target": 8, "home": [-3.8, 0, -5.3], "buy_spot": [-2.7, 0, -4.5],
         "levels": [{"progress_target": 0, "price": 0, "speed": 2.6},
                    {"progress_target": 12, "price": 250, "speed": 3.3},
                    {"progress_target": 20, "price": 400, "speed": 4.0}]},
        {"number": 2, "area": 2, "price": 400, "progress_target": 22, "home": [1.8, 0, 6.9], "buy_spot": [2.9, 0, 7.6],
         "levels": [{"progress_target": 0, "price": 0, "speed": 2.6},
                    {"progress_target": 26, "price": 350, "speed": 3.3},
                    {"progress_target": 34, "price": 500, "speed": 4.0}]},
    ],
    "loaders": [
        {"number": 1, "area": 1, "price": 250, "progress_target": 10, "carries": "ToiletPaper",
         "home": [8.4, 0, 3.95], "buy_spot": [7.3, 0, 3.9],
         "levels": [{"progress_target": 0, "price": 0, "speed": 2.6},
                    {"progress_target": 16, "price": 300, "speed": 3.3},
                    {"progress_target": 26, "price": 450, "speed": 4.0}]},
    ],

    # Bought once the hotel reaches its last level; it leads to hotel 2.
    "elevator": {"area": 3, "price": 1500, "position": [14.0, 0, 1.0], "yaw": 0, "buy_spot": [14.0, 0, -1.3]},

    # The beach behind the inn: sand, a row of palms and sunshades, the sea beyond.
    "decor": [
        {"name": "Sand", "center": [5, -0.08, 20.5], "size": [120, 0.02, 9], "color": [0.96, 0.88, 0.70, 1],
         "shadow": False},
        {"name": "Foam", "center": [5, -0.07, 21.6], "size": [120, 0.02, 1.2], "color": [0.97, 0.98, 1.0, 1],
         "shadow": False},
        {"name": "Shallows", "center": [5, -0.075, 23.7], "size": [120, 0.02, 3], "color": [0.45, 0.78, 0.86, 1],
         "shadow": False},
        {"name": "Sea", "center": [5, -0.085, 165], "size": [400, 0.02, 280], "color": [0.24, 0.58, 0.80, 1],
         "shadow": False},
        {"name": "PalmTrunkA", "shape": "cylinder", "center": [-6, 1.2, 18], "size": [0.3, 2.4, 0.3],
         "color": [0.55, 0.40, 0.26, 1]},
        {"name": "PalmCrownA", "shape": "sphere", "center": [-6, 2.6, 18], "size": [2.2, 0.7, 2.2],
         "color": [0.26, 0.62, 0.34, 1]},
        {"name": "PalmTrunkB", "shape": "cylinder", "center": [6, 1.2, 18.4], "size": [0.3, 2.4, 0.3],
         "color": [0.55, 0.40, 0.26, 1]},
        {"name": "PalmCrownB", "shape": "sphere", "center": [6, 2.6, 18.4], "size": [2.2, 0.7, 2.2],
         "color": [0.26, 0.62, 0.34, 1]},
        {"name": "PalmTrunkC", "shape": "cylinder", "center": [17, 1.2, 18], "size": [0.3, 2.4, 0.3],
         "color": [0.55, 0.40, 0.26, 1]},
        {"name": "PalmCrownC", "shape": "sphere", "center": [17, 2.6, 18], "size": [2.2, 0.7, 2.2],
         "color": [0.26, 0.62, 0.34, 1]},
        {"name": "ShadePoleA", "shape": "cylinder", "center": [-1, 0.8, 19.4], "size": [0.08, 1.6, 0.08],
         "color": [0.92, 0.92, 0.92, 1]},
        {"name": "ShadeA", "shape": "cylinder", "center": [-1, 1.6, 19.4], "size": [2.0, 0.12, 2.0],
         "color": [0.92, 0.36, 0.32, 1]},
        {"name": "TowelA", "center": [-1, -0.06, 20.4], "size": [1.7, 0.02, 0.8], "color": [0.98, 0.84, 0.30, 1],
         "shadow": False},
        {"name": "ShadePoleB", "shape": "cylinder", "center": [11, 0.8, 19.6], "size": [0.08, 1.6, 0.08],
         "color": [0.92, 0.92, 0.92, 1]},
        {"name": "ShadeB", "shape": "cylinder", "center": [11, 1.6, 19.6], "size": [2.0, 0.12, 2.0],
         "color": [0.30, 0.62, 0.86, 1]},
        {"name": "TowelB", "center": [11, -0.06, 20.6], "size": [1.7, 0.02, 0.8], "color": [0.95, 0.45, 0.55, 1],
         "shadow": False},
    ],

    # One pool per guest look; count is how many of that look can be in the hotel at once.
    "guests": [
        {"name": "Tourist", "sex": 0, "shirt": [0.95, 0.55, 0.25, 1], "trousers": [0.25, 0.35, 0.55, 1],
         "skin": [0.96, 0.80, 0.66, 1], "hair": [0.35, 0.22, 0.12, 1], "count": 4},
        {"name": "Business", "sex": 0, "shirt": [0.30, 0.33, 0.40, 1], "trousers": [0.20, 0.20, 0.24, 1],
         "skin": [0.80, 0.62, 0.48, 1], "hair": [0.12, 0.10, 0.08, 1], "count": 3},
        {"name": "Lady", "sex": 1, "shirt": [0.86, 0.35, 0.55, 1], "trousers": [0.95, 0.90, 0.85, 1],
         "skin": [0.98, 0.84, 0.72, 1], "hair": [0.85, 0.62, 0.25, 1], "count": 4},
        {"name": "Granny", "sex": 1, "shirt": [0.55, 0.70, 0.55, 1], "trousers": [0.45, 0.40, 0.50, 1],
         "skin": [0.94, 0.82, 0.74, 1], "hair": [0.88, 0.88, 0.90, 1], "count": 3},
    ],
    "receptionist": {"sex": 0, "shirt": [0.75, 0.15, 0.20, 1], "trousers": [0.15, 0.15, 0.18, 1],
                     "skin": [0.90, 0.72, 0.58, 1], "hair": [0.20, 0.14, 0.10, 1], "count": 2},
    "supplies": {"paper_pool": 6, "soda_pool": 4},
}
