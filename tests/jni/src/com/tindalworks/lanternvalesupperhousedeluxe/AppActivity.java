package com.tindalworks.lanternvalesupperhousedeluxe;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// The host activity as the harness plays it: every static method the test
// offers records its call. isMemoryLowCheck is left out on purpose (a
// missing method), and checkLowMemory throws (a failing host).
public class AppActivity {
    static final List<String> calls = new ArrayList<>();

    static synchronized void record(String call) { calls.add(call); }

    public static boolean isInternetConnected() { record("isInternetConnected"); return true; }
    public static void signin() { record("signin"); }
    public static void OpenSubscriptionStore(String text) { record("OpenSubscriptionStore:" + text); }
    public static void downloadAllFilesFromURL(String[] files) {
        record("downloadAllFilesFromURL:" + Arrays.toString(files));
    }
    public static boolean CheckInstalledAppVersion() { record("CheckInstalledAppVersion"); return false; }
    public static void DeviceTouch(boolean enabled) { record("DeviceTouch:" + enabled); }
    public static void showAlertDialog(String text) { record("showAlertDialog:" + text); }
    public static boolean checkLowMemory() { throw new IllegalStateException("host failure"); }
    public static void LBChatSendMsg(String team, String sender, String[] senders, String[] texts) {
        record("LBChatSendMsg:" + team + "," + sender + "," + Arrays.toString(senders) + ","
               + Arrays.toString(texts));
    }
    public static void addDataToDocument(String doc, String[] keys, int[] values) {
        record("addDataToDocument:" + doc + "," + Arrays.toString(keys) + "," + Arrays.toString(values));
    }
}
