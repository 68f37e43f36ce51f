// The test classes of the table tests, run one after another by main.
#pragma once

class QObject;

QObject* NewDealFramesTest();
QObject* NewNewGameTest();
QObject* NewFitLayoutTest();
QObject* NewWinnableSearchTest();
QObject* NewIdleTest();
