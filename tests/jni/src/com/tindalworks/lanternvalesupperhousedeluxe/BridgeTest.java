package com.tindalworks.lanternvalesupperhousedeluxe;

import java.util.List;

// Loads the JNI adapter into a real JVM and checks both directions: the
// library's calls of the host's static methods, and the host's callbacks
// (on the main thread and on another thread), applied when the game thread
// drains its queue.
public class BridgeTest {
    static native void nativeSetUp(String writableDir);
    static native String nativeRun(String what);
    static native void nativeDrain();
    static native String nativeRead(String what);

    static int failures = 0;

    static void check(String what, Object expected, Object actual) {
        if (!String.valueOf(expected).equals(String.valueOf(actual))) {
            System.err.println("FAIL " + what + ": expected <" + expected + "> got <" + actual + ">");
            failures++;
        }
    }

    static String lastCall() {
        synchronized (AppActivity.class) {
            List<String> c = AppActivity.calls;
            return c.isEmpty() ? "" : c.get(c.size() - 1);
        }
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("game_jni_test");
        nativeSetUp(args[0]);
        final String pkg = "com.tindalworks.lanternvalesupperhousedeluxe";

        // The library calling the host.
        check("signIn answers pending", "true", nativeRun("signIn"));
        check("signIn reaches signin", "signin", lastCall());
        nativeRun("getInApp:1");
        check("getInApp(1)", "OpenSubscriptionStore:YES" + pkg + ".d250", lastCall());
        nativeRun("getInApp:8");
        check("getInApp(8) sends the empty text", "OpenSubscriptionStore:", lastCall());
        check("downloadAllTruck", "true", nativeRun("downloadAllTruck"));
        check("download list", "downloadAllFilesFromURL:[QorWorld3.zip, QorWorld5.zip]", lastCall());
        check("sound length", "2.500000", nativeRun("GetSoundDuration"));
        check("sound file", "getTotalDuration:ui tap.mp3", lastCall());
        int before = AppActivity.calls.size();
        check("missing method answers false", "false", nativeRun("isMemoryLow"));
        check("missing method calls nothing", before, AppActivity.calls.size());
        check("throwing method answers false", "false", nativeRun("checkLowMemory"));
        check("up to date", "true", nativeRun("isNewVersionOfAppInstalled"));
        nativeRun("setDeviceTouchEnable");
        check("boolean argument", "DeviceTouch:false", lastCall());
        nativeRun("showAlertDialog");
        check("null alert text", "showAlertDialog:Start Your Internet Connection To Have Extra Benefits In Diamond & Coins!", lastCall());
        check("two string arrays", "true", nativeRun("chat"));
        check("chat call", "LBChatSendMsg:t1,p1,[p1],[h\u00e9llo \uD83C\uDF69]", lastCall());
        check("int array", "true", nativeRun("intArray"));
        check("int array call", "addDataToDocument:GlobalData,[a, b],[7, -1]", lastCall());

        // The host calling back: a bought product is stored at once (the game
        // may be killed before its next frame); the rest waits for the drain.
        check("purchase durable", "true", String.valueOf(AndroidJNI.InAppPurchased("YES" + pkg + ".d800")));
        AndroidJNI.InAppPurchased(null);
        check("purchase stored at once", "true", nativeRead("bool:YES" + pkg + ".d800"));
        nativeDrain();
        check("purchase flag", "true", nativeRead("bool:YES" + pkg + ".d800"));
        AndroidJNI.InAppPriceListCallback(new String[] {"a", "b", "c"}, new String[] {"$1", "$2"});
        AndroidJNI.SignInCancelOrDone();
        check("prices not before the frame", "", nativeRead("prices"));
        nativeDrain();
        check("prices pair what matches", "a=$1;b=$2;", nativeRead("prices"));
        check("sign-in over", "false", nativeRead("IsSignInRunning"));

        // Records from another thread, with a null id ending the delivery.
        Thread host = new Thread(() -> AndroidJNI.LBUserDetails(
            new String[] {"p1", "p2", null, "p4"},
            new String[][] {{"ID", "Country", null}, {"ID", "Name"}, {"ID"}, {"ID"}},
            new String[][] {{"p1", "IN", "x"}, {"p2", "Zo\u00eb \uD83C\uDF69"}, {"p3"}, {"p4"}}));
        host.start();
        host.join();
        AndroidJNI.LBChatUpdateDetails(new String[] {"p1"}, new String[][] {{"k1"}},
                                       new String[][] {{"hi \uD83D\uDE00"}});
        nativeDrain();
        check("users filed before the null id", "2", nativeRead("users"));
        check("text through UTF-16", "Zo\u00eb \uD83C\uDF69", nativeRead("user:p2:Name"));
        check("chat line", "k1=p1:hi \uD83D\uDE00;", nativeRead("chat"));

        // Callbacks that answer the host.
        check("percentage answer", 57, AndroidJNI.getDownloadPercentage("57%"));
        nativeDrain();
        check("percentage stored", "57", nativeRead("DW_Percentage"));
        check("no such file", false, AndroidJNI.isSoundFIleExist("Sound/none.mp3"));
        check("escaping name", false, AndroidJNI.isSoundFIleExist("../../etc/passwd"));
        AndroidJNI.downloadFIleSuccess("../QorWorld3.zip");
        AndroidJNI.downloadFIleSuccess("QorWorld4.zip");
        nativeDrain();
        check("escaping archive refused", "false", nativeRead("bool:../QorWorld3.zip"));
        check("archive key", "true", nativeRead("bool:QorWorld4.zip"));

        // The cloud documents: the getters answer at once, deliveries wait for the frame.
        // The 51 keys, then this device's two spending counters.
        check("global keys", 53, AndroidJNI.getGlobalKeyName().length);
        check("global values", 53, AndroidJNI.getGlobalKeyValue().length);
        check("first global key", "HGameCoin", AndroidJNI.getGlobalKeyName()[0]);
        check("truck key list", "Truck_1_InitOnce", AndroidJNI.getKeyName(1)[0]);
        check("truck document", "TruckDoc_3", AndroidJNI.getTruckDocumentName(3));
        check("trucks", 35, AndroidJNI.getTotalTrucksNum());
        AndroidJNI.readDataCallback(null, "GlobalData", new String[] {"HGameCoin"}, new int[] {9});
        AndroidJNI.readDataCallback("peer", "Truck_3_ScoreDoc",
                                    new String[] {"HUDTruckScore_3_5", null}, new int[] {40});
        AndroidJNI.readDataCallbackNoDocFail(null, null);
        // An older host's one-argument report binds to its own form; no read of
        // the account was asked, so it changes nothing.
        AndroidJNI.readDataCallbackNoDocFail("GlobalData");
        nativeDrain();
        check("older missing report ignored", "false", nativeRead("bool:GlobalData"));
        check("another account's score", "40", nativeRead("int:Peer_peer_HUDTruckScore_3_5"));

        if (failures > 0) {
            System.err.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("JNI bridge harness: all checks passed");
        System.exit(0);
    }
}
